// The screens that present tanks. The first two frame the tank itself, which stands in the arena behind them.

#include "battle/shop_dummy_enemy_controller.h"
#include "data/constants.h"
#include "platform/audio/audio_source.h"
#include "scenes/battle/enemy_parts.h"
#include "scenes/lobby_screens/lobby.h"
#include "scenes/sounds/sounds.h"
#include "scenes/ui/kit.h"
#include "screens/lobby/shop_ui_controller.h"
#include "screens/lobby/sub_tank_ui_controller.h"
#include "screens/lobby/tank_unlock_ui_controller.h"

namespace brakkon {
namespace {

// The arena has to stay visible, so nothing dims or pops. The close button is left out because
// AddHeading makes one and stores it in closeButton.
constexpr ModalLook kOverTheArena{.closeButton = false, .dim = false, .pops = false};
constexpr float kMargin = 24;
constexpr float kFootHeight = 132;
constexpr Vec2 kAbilitySize{424, kFootHeight};
constexpr float kAbilityGap = 14;
constexpr Box kAbilitiesBox =
    Docked(anchor::kBottomLeft, {kMargin, kMargin}, {2 * kAbilitySize.x + kAbilityGap, kFootHeight});
// The buttons that share this box are alternatives, so at most one of them should show at a time.
// The condition plates take the same corner, only taller.
constexpr Box kActionBox = Docked(anchor::kBottomRight, {kMargin, kMargin}, {340, 108});
constexpr Box kConditionBox = Docked(anchor::kBottomRight, {kMargin, kMargin}, {340, kFootHeight});
// The sub tank screen uses this whole; the showroom takes only the size, since its name is gold
// and set to the left.
constexpr LabelStyle kTankName{.size = 52, .outlined = true};
// Clear of the tank and its shield, and within reach of its chain lightning.
constexpr Vec3 kDummyPlaces[] = {{5.6f, 0, 0}, {5, 0, 2.8f}};

// The way back and the title, in the top left corner.
LocalizationTextSetting& AddHeading(PanelController& screen, Host body, std::string backName, std::string titleKey) {
  screen.closeButton =
      AddIconButton(body, std::move(backName), Docked(anchor::kTopLeft, {kMargin, 16}, {84, 62}), "ui/arrow_left");
  return AddKeyLabel(body, std::move(titleKey), Docked(anchor::kTopLeft, {124, 18}, {500, 54}),
                     {.size = text_size::kTitle, .align = HorizontalAlign::Left, .outlined = true});
}

BuiltInAbilityUI AddBuiltInAbilities(Host body) {
  Object& row = AddGroup(body, "Abilities", kAbilitiesBox);
  // The second one starts at 424 + 14 = 438, and kAbilitiesBox is as wide as both with the gap:
  // 862.
  const auto place = [](int i) { return Docked(anchor::kLeft, {i * (kAbilitySize.x + kAbilityGap), 0}, kAbilitySize); };
  // It shows when there is no first ability to cover it.
  AddKeyLabel(AddPanel(row, place(0), {.radius = 18, .shadow = false}), "Tank_no_ability", Fill(22),
              {.size = 22, .color = palette::kQuiet, .wrap = true});
  return {&AddAbilityDetails(row, "abilityUI0", place(0)), &AddAbilityDetails(row, "abilityUI1", place(1))};
}

// A plate with a padlock. Gives the room beside the lock.
Object& AddCondition(Host body, std::string name) {
  // The name goes on the plate while the returned group lies inside it, so callers reach the plate
  // through Parent(). The lock ends at 16 + 56 = 72 and the group begins at 340 - 16 - 240 = 84.
  Plate& plate = AddPanel(body, kConditionBox, {.radius = 18});
  plate.Owner().name = std::move(name);
  AddIcon(plate, "ui/lock", Docked(anchor::kLeft, {16, 0}, {56, 56}));
  return AddGroup(plate, "Condition", Docked(anchor::kRight, {16, 0}, {240, kFootHeight - 20}));
}

void AddConditions(ShopUIController& shop, Host body) {
  Object& stage = AddCondition(body, "stageLockedUI");
  // The whole plate, so that hiding it takes the padlock along.
  shop.stageLockedUI = stage.Parent();
  shop.stageLockedText = &AddKeyLabel(stage, {}, Fill(), {.size = 24, .wrap = true});

  Object& bonuses = AddCondition(body, "adLockedUI");
  shop.adLockedUI = bonuses.Parent();
  shop.adLockedRequiredText =
      &AddKeyLabel(bonuses, "tank_unlock_bonuses", {{0, 19}, {240, 74}}, {.size = 19, .wrap = true});
  shop.adLockedBar = &AddGauge(bonuses, {{0, -38}, {240, 30}});
  shop.adLockedText = &AddLabel(*shop.adLockedBar, {}, Fill(), {.size = text_size::kSmall, .outlined = true});
}

void AddChoices(ShopUIController& shop, Host body) {
  shop.useButton = AddButton(body, "useButton", kActionBox, {.key = "Button_Select"});
  shop.alreadyUseButton =
      AddButton(body, "alreadyUseButton", kActionBox, {.icon = "ui/check", .key = "Button_in_use", .textSize = 34});
  // It only states that the tank is in use, so it takes no presses.
  shop.alreadyUseButton->SetInteractable(false);

  const ButtonParts buy =
      AddButton(body, "gemPurchaseButton", kActionBox, {.color = ButtonColor::Purple, .currency = "ui/gem"});
  shop.gemPurchaseButton = buy;
  shop.gemCostText = buy.price;
  // A button of its own rather than a recoloured gemPurchaseButton: the panel colour and the alert
  // colour of the amount tell that the gems do not suffice.
  const ButtonParts tooDear = AddButton(body, "noGemButton", kActionBox, {.color = ButtonColor::Panel});
  shop.noGemButton = tooDear;
  shop.nogemCostText = &AddAmount(tooDear, "ui/gem", {}, {.size = {300, 56}}, {.size = 43, .color = palette::kAlert});

  CanvasParticles& burst = AddRewardBurst(body, {-210, -20}, palette::kLilac, "ui/star");
  AudioSource& fanfare = AddSound(shop.Owner(), sound::kTankUnlock);
  // The captures refer to the objects in the scene, not to these local names, so they hold after
  // this function returns for as long as the screen's objects exist.
  shop.onPurchased = [&burst, &fanfare] {
    burst.Play();
    fanfare.Play();
  };
}

// The dummy stands in the arena, not on the canvas, and the returned pointer only refers to it.
EnemyController* BuildDummy(Vec3 place) {
  Object& object = NewObject("ShowroomDummy");
  object.SetPosition(place);
  auto& dummy = object.Add<ShopDummyEnemyController>();
  AddEnemyParts(dummy);
  // Switched off only after its parts are in place, and left so until something turns it on.
  object.SetActive(false);
  return &dummy;
}

// The tab of the slot that is shown cannot be pressed; it is lit rather than greyed.
Button* AddSlotTab(Host tabs, std::string name, const Box& box, int number) {
  const ButtonParts tab =
      AddButton(tabs, std::move(name), box, {.color = ButtonColor::Panel, .icon = "ui/tanks", .key = "subtank_slot"});
  // The text under the key holds a * where the number of the slot goes.
  tab.keyLabel->SetReplacedText("*", std::to_string(number));
  Plate& ring = AddPanel(tab, Fill(-2), {.fill = kClear, .edge = palette::kGold, .radius = 18, .shadow = false});
  // The parts are captured by value, as tab is a local; the ring by reference, as it lives on in
  // the tab. Refresh comes first, because the lines after it override the greyed look of a button
  // that cannot be pressed.
  tab.button->onStateChanged = [tab, &ring] {
    const bool isShown = !tab.button->IsInteractable();
    tab.body->Refresh();
    tab.icon->style.greyed = false;
    tab.label->color = isShown ? palette::kGold : palette::kQuiet;
    ring.SetEnabled(isShown);
  };
  // Run once by hand, or the ring would show on a tab whose state has not changed yet.
  tab.button->onStateChanged();
  return tab;
}

}  // namespace

void BuildShowroom() {
  constexpr Vec2 kArrowSize{84, 112};
  auto [shop, body, title] = AddModal<ShopUIController>("ShopUIController", CanvasOrder::Showroom, kOverTheArena);
  shop.titleText = &AddHeading(shop, body, "backButton", "Button_shop");
  shop.tankNameText =
      &AddKeyLabel(body, {}, Docked(anchor::kTopLeft, {kMargin, 96}, {560, 66}),
                   {.size = kTankName.size, .color = palette::kGold, .align = HorizontalAlign::Left, .outlined = true});
  shop.pageText = &AddLabel(body, {}, Docked(anchor::kTopLeft, {kMargin + 2, 160}, {200, 30}),
                            {.color = palette::kBodyText, .align = HorizontalAlign::Left, .outlined = true});
  shop.leftButton =
      AddIconButton(body, "leftButton", Docked(anchor::kLeft, {kMargin, 10}, kArrowSize), "ui/arrow_left");
  shop.rightButton =
      AddIconButton(body, "rightButton", Docked(anchor::kRight, {kMargin, 10}, kArrowSize), "ui/arrow_right");
  shop.abilityUI = AddBuiltInAbilities(body);
  AddConditions(shop, body);
  AddChoices(shop, body);
  for (const Vec3& place : kDummyPlaces) shop.shopDummyEnemy.push_back(BuildDummy(place));
}

void BuildSubTankSlots() {
  constexpr Vec2 kTabSize{270, 80};
  constexpr Box kFirstTab = Docked(anchor::kTopLeft, {kMargin, 128}, kTabSize);
  // Also the box of the locked tab, so only one of the two should show. It starts at 222, 14 below
  // the first tab's end at 128 + 80 = 208.
  constexpr Box kSecondTab = Docked(anchor::kTopLeft, {kMargin, 222}, kTabSize);
  auto [slots, body, title] =
      AddModal<SubTankUIController>("SubTankUIController", CanvasOrder::SubTankSelect, kOverTheArena);
  AddHeading(slots, body, "closeButton", "subtank_title");
  slots.firstTankTabButton = AddSlotTab(body, "firstTankTabButton", kFirstTab, 1);
  slots.secondTankTabButton = AddSlotTab(body, "secondTankTabButton", kSecondTab, 2);
  // Built with AddButton, not AddSlotTab: this tab is there to be paid for, so it needs a price
  // and no ring.
  const ButtonParts locked = AddButton(body, "secondTankLockedTabButton", kSecondTab,
                                       {.color = ButtonColor::Purple,
                                        .icon = "ui/lock",
                                        .key = "subtank_slot",
                                        .currency = "ui/gem",
                                        .price = std::to_string(Constants::secondSubTankSlotCost),
                                        .textSize = 23});
  locked.keyLabel->SetReplacedText("*", "2");
  slots.secondTankLockedTabButton = locked;

  Plate& empty = AddPanel(body, {{0, 10}, {540, 340}}, {.radius = 26});
  // Despite the similar names, this is the panel for an empty slot, and subTankSelectedInfoUI
  // below is for a slot with a tank.
  slots.subTankInfoUI = &empty.Owner();
  AddGlow(empty, {{0, 84}, {340, 220}}, palette::kSky.WithAlpha(0.25f));
  AddIcon(empty, "ui/sub_tank", {{0, 84}, {128, 128}});
  AddKeyLabel(empty, "subtank_empty", {{0, -10}, {480, 44}}, {.size = text_size::kHeading, .color = palette::kGold});
  AddKeyLabel(empty, "subtank_info", {{0, -92}, {480, 110}}, {.size = 22, .color = palette::kBodyText, .wrap = true});

  Object& filled = AddGroup(body, "subTankSelectedInfoUI");
  slots.subTankSelectedInfoUI = &filled;
  slots.tankNameText = &AddKeyLabel(filled, {}, Docked(anchor::kTop, {0, 96}, {600, 66}), kTankName);
  // Inside the group, so that name and abilities come and go together.
  slots.abilityUI = AddBuiltInAbilities(filled);

  // Add and change share one place: the first suits an empty slot, the second a filled one.
  slots.subTankAddButton =
      AddButton(body, "subTankAddButton", kActionBox, {.key = "subtank_add", .textSize = text_size::kTitle});
  slots.subTankChangeButton =
      AddButton(body, "subTankChangeButton", kActionBox, {.key = "subtank_change", .textSize = text_size::kTitle});
}

void BuildTankUnlock() {
  // Rays, tank and burst share this centre, so they stay concentric if it moves.
  constexpr Vec2 kTankAt{0, 70};
  auto [popup, body, title] = AddModal<TankUnlockUIController>(
      "TankUnlockUIController", CanvasOrder::TankUnlock,
      {.size = {640, 580}, .titleKey = "tank_unlock_title", .icon = "ui/tanks", .closeButton = false});
  AddRays(body, kTankAt, 360);
  popup.tankIcon = &AddSwitchIcon(body, TankArt(), {kTankAt, {270, 270}});
  Pulse(*popup.tankIcon, 1.04f, 1.8f);
  popup.nameText = &AddKeyLabel(body, "tank_unlock_name", {{0, -94}, {580, 48}},
                                {.size = text_size::kTitle, .color = palette::kGold, .outlined = true});
  AddKeyLabel(body, "tank_unlock_hint", {{0, -142}, {580, 36}}, {.size = 22, .color = palette::kBodyText});
  popup.okButton = AddButton(body, "okButton", {{0, -222}, {260, 78}}, {.key = "Button_Ok"});
  popup.unlockFx = &AddRewardBurst(body, kTankAt, palette::kGold, "ui/star");
  // Same sound as a purchase in the showroom, from a source on this popup's own object.
  popup.unlockSfx = &AddSound(popup.Owner(), sound::kTankUnlock);
}

}  // namespace brakkon
