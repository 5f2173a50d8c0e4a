#pragma once

#include "data/unlimit_int.h"
#include "screens/panel_controller.h"

namespace brakkon {

class FillBar;
class Text;

// Pays for the time that the player was away, and offers to triple it for a rewarded ad.
class OfflineGoldUIController : public Screen<OfflineGoldUIController> {
 public:
  // Pays for an absence at once and saves, so that neither a crash nor a later absence pays it again; a short one pays
  // nothing, and is used up too. The popup that tells of it may open later, and tells of all that is untold then.
  void Credit(int seconds);
  bool HasUntold() const { return untoldSeconds > 0; }
  // Opens the popup on what has been paid and not yet told, if anything is.
  void ShowCredited();

  Text* goldText = nullptr;
  Text* timeText = nullptr;
  FillBar* timeGaugeFgImage = nullptr;
  Button* okButton = nullptr;
  Button* adButton = nullptr;

 private:
  void BindButtons() override;
  void OnClosing() override;
  void TakeBonus();

  UnlimitInt earnedGold;
  bool isAdView = false;
  // Paid for, and not yet told of.
  int untoldSeconds = 0;
  UnlimitInt untoldGold;
};

}  // namespace brakkon
