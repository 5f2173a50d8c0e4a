
/*
 * Builds two modals: the research screen, where a roll picks a talent card, and the popup that
 * explains one talent. Talents are known by their index throughout, which selects the art, the
 * text key, the controller slot and the place on the grid. The roll works over the cards with one
 * shared selection frame, so CardPlace decides the path that the highlight takes. Both builders
 * create every state a screen can be in and leave the controller to show the right one.
 */
#include "platform/core/format.h"
#include "scenes/lobby_screens/lobby.h"
#include "scenes/ui/kit.h"
#include "scenes/ui/slot_machine.h"
#include "screens/lobby/talent_info_ui_controller.h"
#include "screens/lobby/tank_facts.h"
#include "screens/lobby/technology_upgrade_ui_controller.h"

namespace brakkon {
namespace {

constexpr int kColumns = 6;
constexpr Vec2 kCardSize{164, 176};
constexpr Vec2 kCardStep{176, 186};
constexpr Box kRollBox{{334, -221}, {376, 84}};

// The second row runs backwards, so that the roll's highlight goes round in a loop.
Vec2 CardPlace(int index) {
  // With twelve talents, index 5 ends the first row in column 5 and index 6 lands right below it,
  // as 12 - 1 - 6 = 5. Index 11 comes back to column 0, under index 0. More than twelve would push
  // index 6 past the last column, so the grid has room for two rows only.
  const int row = index / kColumns;
  const int column = row == 0 ? index : kTalentCount - 1 - index;
  // Subtracting 2.5 centres the six columns: column 0 is at -440 and column 5 at 440. The rows are
  // at 106 and -80.
  return {(column - (kColumns - 1) / 2.0f) * kCardStep.x, 106 - row * kCardStep.y};
}

void AddTalentCard(TechnologyUpgradeUIController& research, Host body, int index) {
  const ButtonParts card = AddButton(body, "talentButton" + std::to_string(index), {CardPlace(index), kCardSize},
                                     {.color = ButtonColor::Card});
  AddIcon(card, TalentArt()[index], {{0, 30}, {90, 90}});
  AddKeyLabel(card, fmt::format("Tech_{}_title", index), {{0, -33}, {152, 36}}, {.size = 17, .wrap = true});
  research.talentButton[index] = card;
  research.levelText[index] = &AddLabel(AddWell(card, {{0, -65}, {88, 26}}), {}, Fill(), {.size = 19});
}

void AddRollButtons(TechnologyUpgradeUIController& research, Host body) {
  // Both buttons share this look, so swapping one for the other changes nothing but whether it can
  // be pressed.
  const ButtonLook look{.key = "Button_research", .currency = "ui/gear", .textSize = text_size::kHeading};
  const ButtonParts roll = AddButton(body, "upgradeButton", kRollBox, look);
  const ButtonParts tooDear = AddButton(body, "notEnoughButton", kRollBox, look);
  tooDear.button->SetInteractable(false);
  research.upgradeButton = roll;
  research.notEnoughButton = tooDear;
  // Each button has its own price label, so a new cost has to be written to both.
  research.requiredGearText = {roll.price, tooDear.price};

  const Box iconBox = Docked(anchor::kLeft, {20, 0}, {48, 48});
  // The text takes the right 276 of 376 after a margin of 20, so it starts at 80, clear of the
  // icon that ends at 68.
  const Box textBox = Docked(anchor::kRight, {20, 0}, {276, 64});
  // The two wells cover the same box as the two buttons. Of these four, one should be visible at a
  // time.
  Plate& rolling = AddWell(body, kRollBox);
  research.rollingUI = &rolling.Owner();
  Spin(AddIcon(rolling, "ui/gear", iconBox), 240);
  AddKeyLabel(rolling, "Research_running", textBox, {.size = 27, .color = palette::kGold});
  Plate& complete = AddWell(body, kRollBox);
  research.completeUI = &complete.Owner();
  AddIcon(complete, "ui/crown", iconBox);
  AddKeyLabel(complete, "Research_complete", textBox, {.color = palette::kGreen, .wrap = true});
}

}  // namespace

void BuildResearch() {
  auto [research, body, title] = AddModal<TechnologyUpgradeUIController>(
      "TechnologyUpgradeUIController", CanvasOrder::Research,
      {.size = {1096, 560}, .titleKey = "Lobby_research", .icon = "ui/research"});
  research.levelTextColor = {palette::kText, palette::kGold};
  for (int index = 0; index < kTalentCount; ++index) AddTalentCard(research, body, index);
  AddKeyLabel(body, "Research_info", {{-198, -221}, {636, 76}},
              {.size = 21, .color = palette::kQuiet, .align = HorizontalAlign::Left, .wrap = true});
  AddRollButtons(research, body);
  // The frame reaches 7 units past a card at the sides and 6 above and below. The gaps between
  // cards are 12 and 10, so it never touches a neighbour.
  research.roll = &AddSlotMachineRoll(research, AddSelectionFrame(body, {.size = kCardSize + Vec2(14, 12)}));
  research.grantFx = &AddRewardBurst(body, {}, palette::kGreen, "ui/star");
}

void BuildTalentInfo() {
  constexpr Vec2 kIconAt{-262, 16};
  constexpr LabelStyle kInfo{.color = palette::kBodyText, .wrap = true};
  auto [info, body, title] =
      AddModal<TalentInfoUIController>("TalentInfoUIController", CanvasOrder::TalentInfo,
                                       {.size = {800, 490}, .titleKey = "Tech_0_title", .closeButton = false});
  // The title is handed over because it changes with the talent; the key given above only fills it
  // at first.
  info.titleText = title;
  AddGlow(body, {kIconAt, {340, 340}}, palette::kSky.WithAlpha(0.25f));
  info.talentIcon = &AddSwitchIcon(body, TalentArt(), {kIconAt, {180, 180}});
  Plate& well = AddWell(body, {{116, 16}, {516, 276}});
  // This text, the multi group and the tank group all use the same well and would overlap, so each
  // has its own pointer to be shown or hidden by.
  info.singleSynergyInfoText = &AddKeyLabel(well, {}, Fill(28), {.size = 28, .color = kInfo.color, .wrap = true});

  Object& multi = AddGroup(well, "multiSynergyAnchor");
  info.multiSynergyAnchor = &multi;
  info.multiSynergyInfoText = &AddKeyLabel(multi, {}, {{0, 76}, {476, 100}}, kInfo);
  Row& icons = AddWidget<Row>(multi, "Abilities", {{0, -34}, {500, 96}}, 64.0f);
  // The count comes from the controller's array, so the row grows with it.
  for (size_t i = 0; i < info.abilityUI.size(); ++i) {
    info.abilityUI[i] = &AddAbilityIcon(icons, "abilityUI" + std::to_string(i), {.size = {96, 96}}, {.nameWidth = 150});
  }

  Object& tank = AddGroup(well, "tankUI");
  info.tankUI = &tank;
  AddKeyLabel(tank, "Tech_11_text", {{0, 108}, {476, 36}}, kInfo);
  // The tank's picture and name are fixed here, so this group suits one talent only, the one whose
  // text is Tech_11_text.
  AddIcon(tank, TankArt()[ToIndex(TankType::Sonic)], {{0, 4}, {180, 180}});
  AddKeyLabel(tank, TankNameKey(TankType::Sonic), {{0, -104}, {476, 40}},
              {.size = text_size::kHeading, .color = palette::kGold});

  info.okButton = AddButton(body, "okButton", {{0, -182}, {260, 76}}, {.key = "Button_Ok"});
}

}  // namespace brakkon
