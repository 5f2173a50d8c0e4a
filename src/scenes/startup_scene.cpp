/*
 * Builds the first scene: an animated splash, then the objects that hold settings, localization,
 * the back button, shared interface sounds and loading. The splash functions only create widgets
 * and start tweens, so they return at once and the motion plays out over later frames.
 * BuildStartupScene fixes the order, with the loading manager created last, when the other objects
 * already exist.
 */
#include "data/android_back_button_manager.h"
#include "data/audio_manager.h"
#include "data/loading_scene_manager.h"
#include "data/localization_parsing_manager.h"
#include "data/user_config.h"
#include "platform/core/tween.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_particles.h"
#include "platform/ui/image.h"
#include "scenes/scenes.h"
#include "scenes/service_screens/service_screens.h"
#include "scenes/sounds/sounds.h"
#include "scenes/ui/palette.h"

namespace brakkon {
namespace {

// Both sources sit on the manager's own object, so any screen can use the two sounds without
// having sources of its own.
void BuildAudioManager() {
  Object& object = NewObject("AudioManager");
  auto& audio = object.Add<AudioManager>();
  audio.buttonSfx = &AddSound(object, sound::kButton);
  audio.popupSfx = &AddSound(object, sound::kPopup);
}

// The logo pops up in a burst of sparks, and a bar runs under it for the second that the scene lasts.
void BuildSplash() {
  Object& canvas = NewObject("Splash");
  canvas.Add<Canvas>();
  AddWidget<Shape>(canvas, "Backdrop", Fill(), BoxStyle{.fill = palette::kRaised, .bottomFill = palette::kWell});

  const Vec2 centre{0, 40};
  const SpriteStyle light{.additive = true};
  AddWidget<Image>(canvas, "Glow", {centre, {1100, 1100}}, "ui/glow", light).color = palette::kSky.WithAlpha(0.22f);
  auto& rays = AddWidget<Image>(canvas, "Rays", {centre, {1000, 1000}}, "ui/burst", light);
  rays.color = palette::kSky.WithAlpha(0.14f);
  // Takes two seconds, twice as long as the scene, so the rays are still turning when it ends.
  Tween(rays.Owner()).RotateLocal({0, 0, -30}, {.duration = 2});

  const CanvasEmitter sparks{.sprite = "ui/sparkle",
                             .burst = 28,
                             .life = {0.7f, 1.2f},
                             .size = {20, 40},
                             .endScale = 0.3f,
                             .speed = {500, 1200},
                             .spin = 180,
                             .drag = 3,
                             .colors = {palette::kGold, palette::kSky, kWhite}};
  AddWidget<CanvasParticles>(canvas, "Sparks", {centre, {420, 80}}, std::vector{sparks}).Play();

  Object& logo = AddWidget<Image>(canvas, "Logo", {centre, {864, 312}}, "logo").Owner();
  logo.SetLocalScale(kOne * 0.6f);
  // OutBack overshoots full size before settling, which gives the pop.
  Tween(logo).Scale(kOne, {.duration = 0.4f, .ease = Ease::OutBack});

  const Vec2 barSize{352, 14};
  const BoxStyle hollow{.fill = palette::kWell, .radius = barSize.y, .border = 2, .borderColor = palette::kPanelEdge};
  // The track is 10 larger than the bar each way: 352 + 10 = 362 wide, which leaves a margin of 5
  // on both sides of a full bar placed at x = 5.
  Object& track = AddWidget<Shape>(canvas, "Track", {{0, -200}, barSize + 10.0f}, hollow).Owner();
  auto& bar = AddWidget<Shape>(track, "Bar", {{5, 0}, Vec2(barSize.y), anchor::kLeft, anchor::kLeft},
                               BoxStyle{.fill = palette::kGold, .radius = barSize.y});
  // The width starts at the bar's height, 14, so the rounded ends have room from the first frame.
  // The lambda refers to the widget itself, not to a local copy, since it runs long after this
  // function has returned. At 0.9 s the bar fills just before the scene's second is over.
  Tween(bar.Owner())
      .Value(barSize.y, barSize.x, [&bar](float width) { bar.size.x = width; },
             {.duration = 0.9f, .ease = Ease::InOutSine});
}

}  // namespace

// Creation order matters to whoever edits this: the splash comes first and the loading manager
// last, after the configuration, localization and audio objects.
void BuildStartupScene() {
  BuildSplash();
  NewObject("UserConfig").Add<UserConfig>();
  NewObject("LocalizationParsingManager").Add<LocalizationParsingManager>();
  NewObject("AndroidBackButtonManager").Add<AndroidBackButtonManager>();
  BuildAudioManager();
  BuildPromotionPopup();
  NewObject("LoadingSceneManager").Add<LoadingSceneManager>();
}

}  // namespace brakkon
