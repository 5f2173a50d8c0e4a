#pragma once

#include "platform/core/component.h"

namespace brakkon {

class PanelController;

// What a screen pays for a rewarded video, and when. The back key can close the screen while the video is pending:
// `grant` still runs then, so it captures its amounts by value, but `apply` and `finish` do not.
struct RewardedAd {
  // Null when nothing depends on a screen's still being open.
  PanelController* screen = nullptr;
  // When the video has been watched, before the save: what goes into the record.
  Action grant;
  // When it has been watched, after the save: what belongs to this showing of the screen, such as an ability.
  Action apply;
  // When a watched video has closed: as a rule, closing the screen.
  Action finish;
  bool saves = true;
  bool refreshesChestDot = true;
  bool stampsOfflineTime = true;
};

// Without one, rewards are granted at once and no button promises a video.
bool HasAdService();

// Shows a video behind the busy overlay and counts the view. A skipped one grants nothing; a failed one ends in the
// network dialog. The button's listener plays the click.
void ShowRewardedAd(const RewardedAd& ad);

}  // namespace brakkon
