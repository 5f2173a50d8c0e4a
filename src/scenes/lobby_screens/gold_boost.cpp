/*
 * Lays out the modal that offers two gold boosts side by side, a free one behind a reward button
 * and one with a price in gems. BuildGoldBoost creates the widgets and leaves pointers to them on
 * the controller, which works the screen from then on. Both cards use the same two label keys, so
 * the index given to FillOffer is what ties a label to its card: 0 for the x2 offer, 1 for x3.
 */
#include "data/constants.h"
#include "scenes/lobby_screens/lobby.h"
#include "scenes/ui/kit.h"
#include "screens/lobby/gold_bonus_ui_controller.h"

namespace brakkon {
namespace {

constexpr Vec2 kCardSize{370, 380};
constexpr Box kPicture{{0, 88}, {160, 160}};
constexpr Box kButton{{0, -132}, {290, 76}};

void FillOffer(GoldBonusUIController& boost, Host card, int index, std::string_view art) {
  AddIcon(card, art, kPicture);
  boost.rewardText[index] =
      &AddKeyLabel(card, "Boost_reward", {{0, -20}, {330, 44}}, {.size = text_size::kTitle, .color = palette::kGold});
  boost.timeText[index] = &AddKeyLabel(card, "Boost_time", {{0, -62}, {330, 32}}, {.color = palette::kBodyText});
}

}  // namespace

void BuildGoldBoost() {
  auto [boost, body, title] =
      AddModal<GoldBonusUIController>("GoldBonusUIController", CanvasOrder::GoldBoost,
                                      {.size = {830, 550}, .titleKey = "Boost_title", .icon = "ui/boost"});
  AddKeyLabel(body, "Boost_info", {{0, 164}, {760, 54}}, {.size = 22, .color = palette::kQuiet, .wrap = true});

  Plate& doubled = AddRaisedPanel(body, {{-197, -58}, kCardSize});
  boost.adButtonAni = &AddRays(doubled, kPicture.at, 210, palette::kGreen);
  FillOffer(boost, doubled, 0, "ui/boost_x2");
  boost.adButton = AddRewardButton(doubled, "adButton", kButton, {.color = ButtonColor::Green, .key = "Button_Free"});
  // Centred on the button and 6 units larger each way, 296 by 82, so that no rim of the button
  // shows around it.
  Plate& lock = AddWell(doubled, {kButton.at, kButton.size + 6.0f});
  lock.Owner().Add<Cover>();
  AddKeyLabel(lock, "Boost_running", Fill(14), {.color = palette::kGreen});
  boost.lockedUI = &lock.Owner();

  Plate& tripled = AddRaisedPanel(body, {{197, -58}, kCardSize});
  AddGlow(tripled, {kPicture.at, {240, 220}}, palette::kPurple.WithAlpha(0.6f));
  FillOffer(boost, tripled, 1, "ui/boost_x3");
  // The price becomes text once, while the screen is being built.
  boost.buyButton = AddButton(
      tripled, "buyButton", kButton,
      {.color = ButtonColor::Purple, .currency = "ui/gem", .price = std::to_string(Constants::goldBonusCost)});
}

}  // namespace brakkon
