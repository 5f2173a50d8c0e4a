/*
 * Builds the two overlays that are up during play: the HUD and the markers for things beyond the
 * screen's edge. Each builder makes a canvas, adds a controller to it, then hangs widgets on it
 * and fills the controller's pointers. The small helpers each build one group of widgets and take
 * the controller both as parent and as the place to store the results. HealthLook is the one piece
 * that animates itself here, reading the fill of the hit-point bar.
 */
#include "scenes/run_screens/banners.h"
#include "scenes/run_screens/run_screens.h"
#include "scenes/ui/kit.h"
#include "screens/run/game_hud_controller.h"
#include "screens/run/offscreen_indicator_ui_controller.h"

namespace brakkon {
namespace {

constexpr Vec2 kMargin{24, 21};
constexpr float kSkillSide = 76;

// Makes the hit-point bar felt: a pale trail shows what was just lost, and when little is left the bar turns red and
// the heart races.
class HealthLook : public Component {
 public:
  HealthLook(Gauge& hpBar, Gauge& lossTrail, Object& heartIcon) : bar(hpBar), trail(lossTrail), heart(heartIcon) {}

  // Runs late, so a fill that was set during this frame's Update is already seen.
  void LateUpdate() override {
    constexpr float kLow = 0.3f;
    constexpr float kTrailSpeed = 0.5f;
    constexpr float kBeatsPerSecond = 2.2f;
    // The trail shrinks by half a bar a second but never below the bar. After a drop from 0.8 to
    // 0.5 it needs 0.6 seconds to catch up, and a heal lifts it at once.
    trail.fillAmount = std::max(bar.fillAmount, trail.fillAmount - kTrailSpeed * Time::Delta());
    // Exactly 0.3 still counts as healthy.
    const bool isLow = bar.fillAmount < kLow;
    bar.bar = isLow ? palette::kAlert : palette::kGreen;
    // The beat falls from 1 towards 0, then jumps back. Squared, it makes the heart leap to 1.3
    // times its size and shrink quickly: halfway through a beat the scale is 1.075.
    const float beat = isLow ? 1 - std::fmod(Time::Elapsed() * kBeatsPerSecond, 1) : 0;
    heart.SetLocalScale(Vec3(1 + 0.3f * beat * beat));
  }

 private:
  Gauge& bar;
  Gauge& trail;
  Object& heart;
};

// A pill with an icon, a bar over a trail, and a number on the bar.
struct Meter {
  Object& pill;
  Image& icon;
  Gauge& trail;
  Gauge& bar;
  Text& text;
};

// Three gauges lie on one another. The track draws only the background, as its fill is 0, while
// trail and bar have a clear background so that they don't hide what is below them. The bar is
// added after the trail to lie over it.
Meter AddMeter(Host hud, const Box& box, std::string_view art, Color barColor, Color trailColor) {
  Plate& pill = AddPill(hud, box);
  Image& icon = AddIcon(pill, art, Docked(anchor::kLeft, {10, 0}, {38, 38}));
  // The 69 is what the gauge leaves free: 10 before the icon, 38 for the icon, a gap of 6 and 15
  // at the right. The hit-point gauge is thus 263 wide.
  Gauge& track = AddGauge(pill, Docked(anchor::kRight, {15, 0}, {box.size.x - 69, 26}));
  track.fillAmount = 0;
  Gauge& trail = AddGauge(track, Fill(), trailColor);
  Gauge& bar = AddGauge(track, Fill(), barColor);
  trail.track = bar.track = kClear;
  return {pill.Owner(), icon, trail, bar, AddLabel(track, {}, Fill(), {.size = text_size::kSmall, .outlined = true})};
}

void AddMeters(GameHudController& hud) {
  const Meter hp =
      AddMeter(hud, Docked(anchor::kTopLeft, kMargin, {332, 54}), "ui/heart", palette::kGreen, Hex(0xffe9c9));
  // The members of Meter are references, so these are the addresses of the widgets themselves and
  // stay good after the local Meter is gone.
  hud.hpUI = &hp.pill;
  hud.hpGaugeFgImage = &hp.bar;
  hud.hpText = &hp.text;
  hp.pill.Add<HealthLook>(hp.bar, hp.trail, hp.icon.Owner());

  const Meter clock =
      AddMeter(hud, Docked(anchor::kTop, {0, kMargin.y}, {560, 54}), "ui/clock", palette::kGold, palette::kAlert);
  hud.extraGoldModeTimeUI = &clock.pill;
  hud.extraGoldModeTimeGaugeFgImage = &clock.bar;
  hud.extraGoldModeTimeGaugeSubImage = &clock.trail;
  hud.extraGoldModeTimeText = &clock.text;
  // No HealthLook drives this trail. It starts hidden, and the controller has its pointer.
  clock.trail.SetEnabled(false);
}

void AddWavePlate(GameHudController& hud) {
  // Lies at the same top centre as the clock of the extra gold wave, so the two overlap if both
  // are shown. The stage and challenge labels likewise share one box.
  Plate& plate = AddPanel(hud, Docked(anchor::kTop, {0, kMargin.y}, {232, 68}), {.radius = 18});
  constexpr Box kUpper{{0, 16}, {208, 22}};
  hud.labelsUI = &plate.Owner();
  hud.stageIndexText = &AddLabel(plate, {}, kUpper, {.size = 17, .color = palette::kQuiet});
  hud.challengeModeText = &AddKeyLabel(plate, "Challenge_level", kUpper, {.size = 17, .color = palette::kLilac});
  hud.waveIndexText = &AddLabel(plate, {}, {{0, -11}, {208, 34}}, {.size = 28});
}

void AddBoostBadge(GameHudController& hud) {
  // The hit-point pill ends at 21 + 54 = 75 and this one starts at 87, which leaves a gap of 12.
  Plate& pill = AddPill(hud, Docked(anchor::kTopLeft, kMargin + Vec2(0, 66), {168, 42}));
  hud.goldBonusUI = &pill.Owner();
  hud.goldBonusIcon = &AddSwitchIcon(pill, {"ui/boost_x2", "ui/boost_x3"}, Docked(anchor::kLeft, {2, 0}, {52, 52}));
  hud.goldBonusRemainTimeText = &AddLabel(pill, {}, Docked(anchor::kRight, {12, 0}, {100, 30}),
                                          {.size = text_size::kSmall, .color = palette::kGold});
}

// The tile waits in grey, and its colours drain clockwise while the skill runs.
GameHudController::SkillSlot AddSkillSlot(Host hud, AbilityType skill) {
  const std::string art = AbilityArt()[ToIndex(skill)];
  // The smaller margin centres the tile below the pause button: 19 + 76 / 2 and 24 + 66 / 2 are
  // both 57. Each call uses the same box, so the slots start on top of one another.
  Plate& plate = AddPanel(hud, Docked(anchor::kTopRight, {kMargin.x - 5, 116}, Vec2(kSkillSide)), {.radius = 18});
  AddIcon(plate, art, Fill(4), kWhite.WithAlpha(0.6f)).style.greyed = true;
  // The coloured copy lies over the grey one with a fill of 0, so the tile is grey until the fill
  // is raised.
  Image& fill = AddIcon(plate, art, Fill(4));
  fill.style = {.fillMode = FillMode::Radial, .fillAmount = 0};
  Shape& time = AddBadge(plate, {{0, -6}, {46, 30}, anchor::kBottom}, palette::kGold);
  const CanvasEmitter sparks{.sprite = "ui/sparkle",
                             .burst = 12,
                             .life = {0.35f, 0.6f},
                             .size = {16, 30},
                             .endScale = 0.3f,
                             .speed = {180, 360},
                             .drag = 4,
                             .colors = {palette::kGold, kWhite}};
  return {
      .activeSkillIcon = &plate.Owner(),
      .activeSkillFx = &AddWidget<CanvasParticles>(plate.Owner(), "Sparks", {}, std::vector{sparks}),
      .activeSkillFillImage = &fill,
      .activeSkillTimeUI = &time.Owner(),
      .activeSkillRemainTimeText = &AddLabel(time, {}, Fill(), {.size = text_size::kSmall, .color = palette::kWell})};
}

}  // namespace

void BuildHud() {
  Canvas& canvas = AddCanvas("GameHudController", CanvasOrder::Hud);
  auto& hud = canvas.Owner().Add<GameHudController>();
  hud.canvas = &canvas;
  AddBanners(hud);
  AddMeters(hud);
  AddWavePlate(hud);
  AddBoostBadge(hud);
  // Slot i belongs to kTimedSkills[i], so the two arrays have to keep the same order.
  for (size_t i = 0; i < hud.skillSlots.size(); ++i) {
    hud.skillSlots[i] = AddSkillSlot(hud, GameHudController::kTimedSkills[i]);
  }
  hud.pauseButton = AddIconButton(hud, "pauseButton", Docked(anchor::kTopRight, kMargin, {66, 68}), "ui/pause");
}

void BuildOffscreenIndicators() {
  Canvas& canvas = AddCanvas("OffscreenIndicatorUIController", CanvasOrder::Indicators);
  auto& markers = canvas.Owner().Add<OffscreenIndicatorUIController>();
  // A reference to the pointer, so that the assignment fills the controller's array.
  for (Widget*& arrow : markers.indicators) {
    // With the pivot at the top middle, an arrow is placed and turned about that point and not
    // about its centre.
    arrow = &AddWidget(canvas.Owner(), "Arrow", {.size = {56, 60}, .pivot = anchor::kTop});
    AddGlow(*arrow, Fill(-26), palette::kAlert.WithAlpha(0.45f));
    Pulse(AddIcon(*arrow, "ui/edge_arrow", Fill(5), palette::kAlert), 1.15f, 0.7f);
  }
  // A radius of half the side turns the panel into a disc.
  Plate& gift = AddPanel(canvas, {.size = {62, 62}}, {.edge = palette::kGold, .radius = 31});
  AddGlow(gift, Fill(-24), palette::kGold.WithAlpha(0.4f));
  Pulse(AddIcon(gift, "ui/gift", Fill(9)), 1.18f, 0.7f);
  markers.giftIndicator = &gift;
}

}  // namespace brakkon
