/*
 * Builds three layouts around one kind of controller, AbilityButtonUIController, and fills in its
 * pointers to the icon and the texts. The icon gets the whole AbilityArt list, so the controller
 * can switch pictures by index. The labels start with an empty key and are left for the controller
 * to fill. Only the details strip sets infoText, and the bare icon sets no gradeText either.
 */
#include "scenes/ui/ability_widgets.h"

#include "platform/ui/canvas.h"
#include "scenes/ui/art.h"
#include "scenes/ui/buttons.h"

namespace brakkon {
namespace {

// The grade takes its colour from the ability; this keeps it quieter than the name.
LocalizationTextSetting& AddGrade(Host host, const Box& box, HorizontalAlign align) {
  LocalizationTextSetting& grade = AddKeyLabel(host, {}, box, {.size = text_size::kTiny, .align = align});
  grade.Owner().Add<AlphaGroup>().alpha = 0.65f;
  return grade;
}

}  // namespace

AbilityButtonUIController& AddAbilityCard(Host host, std::string name, Vec2 at) {
  const ButtonParts card = AddButton(host, std::move(name), {at, kAbilityCardSize}, {.color = ButtonColor::Panel});
  auto& ability = card.button->Owner().Add<AbilityButtonUIController>();
  ability.iconSprite = &AddSwitchIcon(card, AbilityArt(), {{0, 38}, {156, 156}});
  ability.nameText = &AddKeyLabel(card, {}, {{0, -73}, {218, 50}}, {.size = 26, .wrap = true});
  ability.gradeText = &AddGrade(card, {{0, -112}, {200, 22}}, HorizontalAlign::Center);
  return ability;
}

AbilityButtonUIController& AddAbilityIcon(Host host, std::string name, const Box& box, const AbilityIconLook& look) {
  Object& tile = look.isButton ? AddBareButton(host, std::move(name), box).look : AddGroup(host, std::move(name), box);
  // For a button, the tile is the inner body that shrinks on a press, so the controller goes on
  // its parent, the object that holds the Button.
  auto& ability = (look.isButton ? *tile.Parent() : tile).Add<AbilityButtonUIController>();
  ability.iconSprite = &AddSwitchIcon(tile, AbilityArt(), Fill());
  ability.nameText = &AddKeyLabel(tile, {}, {{0, -4}, {look.nameWidth, 44}, anchor::kBottom, anchor::kTop},
                                  {.size = 17, .wrap = true, .verticalAlign = VerticalAlign::Top});
  // The label is made even when hidden, so nameText points to a real object in both cases.
  ability.nameText->text->SetEnabled(look.nameWidth > 0);
  return ability;
}

AbilityButtonUIController& AddAbilityDetails(Host host, std::string name, const Box& box) {
  constexpr float kPadding = 14;
  constexpr float kNameHeight = 32;
  constexpr float kGradeWidth = 100;
  // A strip 140 high gives a tile of 112 and text starting at 140; one 100 high gives 72 and 100.
  const float side = std::min(box.size.y - 2 * kPadding, 112.0f);
  const float left = side + 2 * kPadding;
  // Widths are relative to the strip: its full width less the tile's column and the right padding,
  // plus the given size.
  const auto line = [left](float top, Vec2 size, Vec2 stretch) {
    return Box{{left, -top}, size - Vec2(left + kPadding, 0), anchor::kTopLeft, anchor::kTopLeft, stretch};
  };

  Plate& strip = AddRaisedPanel(host, box);
  strip.Owner().name = std::move(name);
  auto& ability = strip.Owner().Add<AbilityButtonUIController>();
  ability.iconSprite = &AddSwitchIcon(strip, AbilityArt(), Docked(anchor::kLeft, {kPadding, 0}, Vec2(side)));
  ability.nameText =
      &AddKeyLabel(strip, {}, line(10, {-kGradeWidth, kNameHeight}, {1, 0}), {.align = HorizontalAlign::Left});
  ability.gradeText = &AddGrade(strip, Docked(anchor::kTopRight, {kPadding, 10}, {kGradeWidth - 8, kNameHeight}),
                                HorizontalAlign::Right);
  // Starts 44 down and is 52 shorter than the strip, which leaves 8 free at the bottom.
  ability.infoText = &AddKeyLabel(strip, {}, line(12 + kNameHeight, {0, -kNameHeight - 20}, {1, 1}),
                                  {.size = text_size::kSmall,
                                   .color = palette::kBodyText,
                                   .align = HorizontalAlign::Left,
                                   .wrap = true,
                                   .verticalAlign = VerticalAlign::Top});
  return ability;
}

}  // namespace brakkon
