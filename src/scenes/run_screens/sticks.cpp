/*
 * Builds the on-screen sticks: one to move, one to aim and a hidden one for a secondary weapon.
 * DressStick makes the touch area first, then the base ring and the knob inside it, and last the
 * input that refers to the base. StickGlow reads the stick's touch state and fades the whole area
 * with it. The canvas starts disabled, and the controller holds the pointer to enable it.
 */
#include "platform/core/platform.h"
#include "platform/online/device.h"
#include "scenes/run_screens/run_screens.h"
#include "scenes/ui/kit.h"
#include "screens/run/joypad_ui_controller.h"

namespace brakkon {
namespace {

// The distance of a stick's centre from its bottom corner; the aiming stick mirrors x.
constexpr Vec2 kStickRest{190, 150};
constexpr float kKnobDiameter = 76;
constexpr float kKeyCapReach = 65;

struct KeyCap {
  Vec2 direction;
  const char* letter;
  const char* arrow;
};

// Directions have y pointing up. Times kKeyCapReach they give the place of the cap, so W sits at
// {0, 65} from the ring's centre.
constexpr KeyCap kKeyCaps[] = {{{0, 1}, "W", "ui/arrow_up"},
                               {{-1, 0}, "A", "ui/arrow_left"},
                               {{0, -1}, "S", "ui/arrow_down"},
                               {{1, 0}, "D", "ui/arrow_right"}};

// Keeps a stick out of the way of the fight until it is held.
class StickGlow : public Component {
 public:
  StickGlow(const VirtualStick& shownStick, AlphaGroup& alphaGroup) : stick(shownStick), group(alphaGroup) {}

  // Goes a share of the remaining way in each frame, about 0.23 at 60 frames a second, so the
  // change is quick at first and then slows down. Real time keeps it going when game time is
  // slowed or stopped.
  void Update() override { group.alpha = Lerp(group.alpha, stick.isTouched ? 1 : 0.75f, 14 * Time::RealDelta()); }

 private:
  const VirtualStick& stick;
  AlphaGroup& group;
};

Shape& AddRing(Host host, std::string name, const Box& box) {
  return AddWidget<Shape>(host.object, std::move(name), box,
                          BoxStyle{.fill = palette::kDim.WithAlpha(0.3f),
                                   .radius = box.size.x,
                                   .border = 3,
                                   .borderColor = kWhite.WithAlpha(0.6f)});
}

// The moving stick shows letters and the aiming stick arrows, in the same four places.
void AddKeyCaps(Host base, KeyStick keys) {
  for (const KeyCap& key : kKeyCaps) {
    Plate& cap = AddPanel(base, {key.direction * kKeyCapReach, {36, 36}},
                          {.fill = palette::kRaised, .edge = palette::kQuiet, .radius = 9});
    if (keys == KeyStick::Move) {
      AddLabel(cap, key.letter, Fill(), {.size = text_size::kSmall});
    } else {
      AddIcon(cap, key.arrow, Fill(8));
    }
  }
}

// Each stick owns its half of the screen.
void DressStick(VirtualStick& stick, Host canvas, KeyStick keys, Color knobColor) {
  const bool isMove = keys == KeyStick::Move;
  const Vec2 corner = isMove ? anchor::kBottomLeft : anchor::kBottomRight;
  // Anchor and pivot are the same corner, so the area grows inwards from it to half the width and
  // the full height.
  Object& area = AddGroup(canvas, isMove ? "moveTouchArea" : "weaponTouchArea",
                          {.anchor = corner, .pivot = corner, .stretch = {0.5f, 1}});
  const Vec2 rest = kStickRest * Vec2(isMove ? 1 : -1, 1);
  stick.joypadUI = &AddRing(area, "Base", {rest, Vec2(2 * VirtualStick::kRadius), corner});
  // Keys are drawn for devices other than phones. The test is made once, while building.
  if (!Outside().device->IsPhone()) AddKeyCaps(*stick.joypadUI, keys);
  stick.fingerPointUI = &AddWidget<Shape>(area, "Knob", {rest, Vec2(kKnobDiameter), corner},
                                          BoxStyle{.fill = knobColor,
                                                   .bottomFill = knobColor.Shaded(0.82f),
                                                   .radius = kKnobDiameter,
                                                   .border = 3,
                                                   .borderColor = knobColor.Shaded(1.15f)});
  AddIcon(*stick.fingerPointUI, isMove ? "ui/plus" : "ui/crosshair", Fill(isMove ? 22 : 16),
          palette::kPanel.WithAlpha(0.6f));

  stick.touchArea = &area.Add<PointerArea>();
  // The keyboard's input starts from the base ring, which therefore has to exist by now.
  stick.touchArea->keys = {.stick = keys, .origin = &stick.joypadUI->Owner()};
  // The alpha group sits on the area, so ring, caps and knob fade together.
  area.Add<StickGlow>(stick, area.Add<AlphaGroup>());
}

// No weapon uses it, so it stays hidden.
void DressSecondaryStick(SecondaryWeaponStick& stick, Host canvas) {
  Object& area = AddGroup(canvas, "secondaryTouchArea", Docked(anchor::kBottomRight, {330, 50}, {110, 110}));
  stick.touchArea = &area.Add<PointerArea>();
  AddGauge(AddRing(area, "Base", {.size = {110, 110}}), Docked(anchor::kBottom, {0, -18}, {90, 12}), palette::kSky);
  stick.areaImage = &AddRing(area, "Range", {.size = {240, 240}});
  // Switched off by itself, so that activating the area does not bring up the range ring too.
  stick.areaImage->SetEnabled(false);
  stick.iconImage = &AddIcon(area, "ui/attack", {.size = Vec2(kKnobDiameter)});
  area.SetActive(false);
}

}  // namespace

void BuildSticks() {
  Canvas& canvas = AddCanvas("JoypadUIController", CanvasOrder::Sticks);
  // Nothing of the sticks is drawn until the canvas is enabled.
  canvas.SetEnabled(false);
  auto& sticks = canvas.Owner().Add<JoypadUIController>();
  sticks.canvas = &canvas;
  DressStick(sticks.moveStick, canvas, KeyStick::Move, palette::kBodyText);
  DressStick(sticks.aimStick, canvas, KeyStick::Aim, palette::kGold);
  DressSecondaryStick(sticks.secondaryStick, canvas);
}

}  // namespace brakkon
