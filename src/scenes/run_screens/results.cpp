/*
 * Builds the screens that end or interrupt a run: stage clear, game over and the offer to revive.
 * The first two share an emblem, a title box, a panel, a boost stamp and the buttons at the
 * bottom, whose pointers go into the common RunResultUIController. Each builder then adds its own
 * rewards, effects and sounds. Some widgets lie on the same spot as alternatives to one another,
 * and the controllers hold the pointers needed to show one of them.
 */
#include "data/constants.h"
#include "platform/core/animator.h"
#include "scenes/run_screens/pieces.h"
#include "scenes/run_screens/run_screens.h"
#include "scenes/sounds/sounds.h"
#include "scenes/ui/kit.h"
#include "screens/run/emergency_repair_ui_controller.h"
#include "screens/run/game_over_ui_controller.h"
#include "screens/run/stage_clear_ui_controller.h"

namespace brakkon {
namespace {

// The two boxes mirror each other about the centre, with 352 - 328 = 24 between them.
constexpr Box kContinueBox{{-176, -238}, {328, 84}};
constexpr Box kBonusBox{{176, -238}, {328, 84}};
constexpr LabelStyle kCaption{.size = 22, .color = palette::kQuiet};

Button* AddBonusButton(Host body, std::string name, std::string key) {
  const ButtonParts parts =
      AddRewardButton(body, std::move(name), kBonusBox, {.icon = "ui/gold", .key = std::move(key)});
  // The face pulses while the whole button springs up, so the two animations work on different
  // objects.
  Pulse(*parts.body->face, 1.05f, 0.9f);
  SpringIn(*parts.button);
  // The parts convert to the plain Button pointer.
  return parts;
}

// The badge slams down from three times its size, with a twist.
void AddBoostStamp(RunResultUIController& result, Host panel, Vec2 at) {
  // Both badges fill the same group, so one animation moves whichever is shown.
  Object& stamp = AddGroup(panel, "Boost", {at, {120, 120}});
  result.bonus2x = &AddIcon(stamp, "ui/boost_x2", Fill()).Owner();
  result.bonus3x = &AddIcon(stamp, "ui/boost_x3", Fill()).Owner();
  result.bonusFxAni = &stamp.Add<Animator>();
  using Property = AnimationTrack::Property;
  // In 0.1 seconds the scale falls from 3 to 0.85, a little too small, and by 0.3 it has sprung
  // back to 1. Meanwhile the twist goes from 30 to -10 degrees, so the badge comes to rest
  // slightly tilted. The tracks point at the stamp itself, which also owns the animator.
  result.bonusFxAni->clips = {
      {RunResultUIController::kBoostClip,
       {{&stamp, Property::Scale, {{0, Vec3(3)}, {0.1f, Vec3(0.85f), Ease::InQuad}, {0.3f, kOne, Ease::OutBack}}},
        {&stamp, Property::Rotation, {{0, {0, 0, 30}}, {0.3f, {0, 0, -10}, Ease::OutBack}}}}}};
  result.goldBonusSfx = &AddSound(result.Owner(), sound::kGoldBonus);
}

// The ids and boxes are the same on both result screens, so a change here moves the buttons of
// both.
void AddResultButtons(RunResultUIController& result, Host body) {
  result.closeButton = AddButton(body, "closeButton", kContinueBox,
                                 {.color = ButtonColor::Navy, .icon = "ui/home", .key = "Button_Continue"});
  SpringIn(*result.closeButton);
  result.goldBonusX5_Button = AddBonusButton(body, "goldBonusX5_Button", "Button_Gold_x5");
}

// A line of the extra gold wave's reward. The text's grandparent is the line.
Text& AddRewardLine(Host block, float y, std::string key, std::string_view art, Color color) {
  Plate& line = AddWell(block, {{0, y}, {632, 60}});
  AddKeyLabel(line, std::move(key), Docked(anchor::kLeft, {22, 0}, {290, 40}),
              {.color = palette::kBodyText, .align = HorizontalAlign::Left});
  // AddAmount puts the text in a group of its own inside the line, which is why the line is two
  // levels up from the text.
  return AddAmount(line, art, {}, Docked(anchor::kRight, {50, 0}, {250, 42}),
                   {.size = 34, .color = color, .align = HorizontalAlign::Right});
}

// One of the game-over screen's two figures.
Text& AddTally(Host panel, Vec2 at, std::string key, std::string_view art, Color color) {
  Plate& well = AddWell(panel, {at, {306, 138}});
  AddKeyLabel(well, std::move(key), {{0, 40}, {276, 30}}, kCaption);
  return AddAmount(well, art, {}, {{0, -18}, {276, 58}}, {.size = text_size::kLarge, .color = color});
}

}  // namespace

void BuildStageClear() {
  auto [result, body, title] =
      AddModal<StageClearUIController>("StageClearUIController", CanvasOrder::StageClear, {.closeButton = false});
  result.confettiFx = &AddConfetti(body);
  // Turns the confetti into a strip 20 high, stretched over the full width at the top of the body.
  result.confettiFx->SetBox({.size = {0, 20}, .anchor = anchor::kTop, .stretch = {1, 0}});
  AddResultEmblem(body, "ui/trophy", palette::kGold);
  result.clearText =
      &AddLabel(body, {}, kResultTitleBox, {.size = text_size::kHuge, .color = palette::kGold, .outlined = true});
  SpringIn(*result.clearText, 0.08f);
  Plate& panel = AddPanel(body, kResultPanelBox, {.radius = 26});

  // An inset of 24 leaves 632 by 184 of the panel, the same width as the lines of the extra
  // reward.
  Plate& normal = AddWell(panel, Fill(24));
  result.normalModeReward = &normal.Owner();
  AddGlow(normal, {{0, -20}, {560, 190}}, palette::kGold.WithAlpha(0.16f));
  AddKeyLabel(normal, "Result_gold", {{0, 56}, {420, 32}}, kCaption);
  result.goldText = &AddAmount(normal, "ui/gold", {}, {{0, -20}, {480, 88}}, {.size = 72, .color = palette::kGold});
  // A child of the panel and not of the normal reward, so it does not go away when that is hidden.
  result.normalModeBonusAnchor = &AddGroup(panel, "NormalBoostAnchor", {{296, 60}});

  // Takes the same place as the normal reward. Its three lines are 60 high and 68 apart, which
  // leaves gaps of 8 and makes 196 in all, inside the panel's 232.
  Object& extra = AddGroup(panel, "ExtraReward");
  result.extraGoldModeReward = &extra;
  result.extraModeGoldText = &AddRewardLine(extra, 68, "Result_gold", "ui/gold", palette::kGold);
  result.addedGoldText = &AddRewardLine(extra, 0, "Result_extra_gold", "ui/gold", palette::kGold);
  result.gearText = &AddRewardLine(extra, -68, "Result_gear", "ui/gear", palette::kText);
  // Steps up from the text to its whole line, so that the gear line can be hidden without the
  // others. This depends on how deep AddAmount nests its text.
  result.gearUIObj = result.gearText->Owner().Parent()->Parent();
  result.extraGoldModeBonusAnchor = &AddGroup(panel, "ExtraBoostAnchor", {{344, 40}});
  // Starts at the panel's centre; the two anchors above mark the places for the normal and the
  // extra reward.
  AddBoostStamp(result, panel, {});

  AddResultButtons(result, body);
  // Has the same box as the x5 button, so the two cover each other if both are shown. The burst
  // below is centred there as well.
  result.goldBonusX10_Button = AddBonusButton(body, "goldBonusX10_Button", "Button_Gold_x10");
  result.explosionFx = &AddRewardBurst(body, kBonusBox.at, palette::kGold, "ui/gold");
  result.goldBonus10X_Sfx = &AddSound(result.Owner(), sound::kGoldBonus10X);
  result.openSfx = &AddSound(result.Owner(), sound::kStageClear);
}

void BuildGameOver() {
  // The tallies are 306 wide and their centres 326 apart, which leaves 20 between them.
  constexpr Vec2 kKillsAt{-163, -24};
  constexpr Vec2 kGoldAt{163, -24};
  auto [result, body, title] =
      AddModal<GameOverUIController>("GameOverUIController", CanvasOrder::GameOver, {.closeButton = false});
  AddResultEmblem(body, "ui/skull", palette::kAlert.Shaded(0.7f));
  SpringIn(AddKeyLabel(body, "Game_over_title", kResultTitleBox,
                       {.size = text_size::kHuge, .color = palette::kAlert, .outlined = true}),
           0.08f);
  Plate& panel = AddPanel(body, kResultPanelBox, {.radius = 26});

  // Two labels of 260 and the gap of 24 need 544 of the row's 620.
  Row& where = AddWidget<Row>(panel.Owner(), "Labels", {{0, 80}, {620, 40}}, 24.0f);
  result.stageText = &AddLabel(where, {}, {.size = {260, 40}}, {.size = 28, .color = palette::kQuiet});
  result.waveText = &AddLabel(where, {}, {.size = {260, 40}}, {.size = 28});
  result.eliminateCountText = &AddTally(panel, kKillsAt, "Result_kills", "ui/cube", palette::kText);
  result.goldText = &AddTally(panel, kGoldAt, "Result_gold", "ui/gold", palette::kGold);

  const CanvasEmitter coins{
      .sprite = "ui/gold", .burst = 7, .life = {0.2f, 0.3f}, .size = {30, 46}, .speed = {60, 260}, .spin = 400};
  // Marks the point where the coins are first placed, so it stays known even when the coins have
  // been moved. They start at the kills, and the burst below sits at the gold.
  result.goldGetFxStartAnchor = &AddGroup(panel, "CoinStart", {kKillsAt});
  result.goldGetFx = &AddWidget<CanvasParticles>(panel.Owner(), "Coins", {kKillsAt, {50, 40}}, std::vector{coins});
  result.goldPopFx = &AddRewardBurst(panel, kGoldAt, palette::kGold, "ui/gold");
  // Unlike on the stage-clear screen, the stamp has a fixed place, near the panel's right edge at
  // 340.
  AddBoostStamp(result, panel, {330, 52});

  AddResultButtons(result, body);
  result.openSfx = &AddSound(result.Owner(), sound::kGameOver);
}

// Offers two ways to go on, a reward button and one paid in gems, with the smaller button to give
// up below them.
void BuildReviveOffer() {
  constexpr Vec2 kIconAt{0, 96};
  constexpr Vec2 kButtonSize{296, 82};
  auto [offer, body, title] =
      AddModal<EmergencyRepairUIController>("EmergencyRepairUIController", CanvasOrder::Revive,
                                            {.size = {700, 540}, .titleKey = "Repair_title", .closeButton = false});
  AddRays(body, kIconAt, 270, palette::kGreen);
  Pulse(AddIcon(body, "ui/repair", {kIconAt, {132, 132}}));
  AddKeyLabel(body, "Repair_txt", {{0, -24}, {610, 76}}, {.color = palette::kBodyText, .wrap = true});
  offer.repairButton =
      AddRewardButton(body, "repairButton", {{-160, -118}, kButtonSize}, {.icon = "ui/repair", .key = "Button_Free"});
  // The price is turned into text once, when the screen is built.
  offer.gemRepairButton = AddButton(
      body, "gemRepairButton", {{160, -118}, kButtonSize},
      {.color = ButtonColor::Purple, .currency = "ui/gem", .price = std::to_string(Constants::gemRepairCost)});
  offer.exitButton =
      AddButton(body, "exitButton", {{0, -212}, {260, 60}}, {.color = ButtonColor::Navy, .key = "Button_Give_up"});
  // The player's thumbs are still busy where these appear.
  for (Button* button : {offer.repairButton, offer.gemRepairButton, offer.exitButton}) SpringIn(*button, 0.25f);
}

}  // namespace brakkon
