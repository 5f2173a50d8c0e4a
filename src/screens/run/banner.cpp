/*
 * Unfolds an object by its vertical scale, holds it and folds it again, through two tweens of
 * which the first starts the second. Showing it again cuts the earlier showing short.
 */
#include "screens/run/banner.h"

#include "platform/audio/audio_source.h"
#include "platform/core/tween.h"
#include "platform/ui/canvas_particles.h"

namespace brakkon {
namespace {

constexpr Vec3 kFolded{1, 0, 1};
constexpr float kOpenDelay = 0.2f;
constexpr float kFoldTime = 0.3f;

}  // namespace

void Banner::Show(float stayTime, Action onFolded) {
  Hide();
  sfx->Play();
  fx->Play();
  const Action finish = [this, onFolded = std::move(onFolded)] {
    fx->Stop();
    Call(onFolded);
  };
  // The stay is the delay of the folding tween. With a stayTime of 2, the callback comes after 0.2
  // + 0.3 + 2 + 0.3 = 2.8 seconds.
  const Action fold = [this, stayTime, finish] {
    Tween(Owner()).Scale(kFolded,
                         {.duration = kFoldTime, .delay = stayTime, .ease = Ease::OutQuad, .onComplete = finish});
  };
  Tween(Owner()).Scale(kOne, {.duration = kFoldTime, .delay = kOpenDelay, .ease = Ease::OutBack, .onComplete = fold});
}

void Banner::Hide() {
  Tween(Owner()).Cancel();
  Owner().SetLocalScale(kFolded);
  sfx->Stop();
  fx->StopAndClear();
}

}  // namespace brakkon
