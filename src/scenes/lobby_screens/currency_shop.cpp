/*
 * Builds the currency shop: a row of cards that scrolls sideways, one for each gold pack and a
 * last one for free gems, and a separate dialog with a pack's details. The widgets are stored in
 * GoldShopUIController and TimeTicketUIController, which thereby get the price and text labels to
 * fill in. The cards share one set of boxes, so their titles, pictures and buttons line up.
 */
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "scenes/lobby_screens/lobby.h"
#include "scenes/ui/kit.h"
#include "screens/lobby/gold_shop_ui_controller.h"
#include "screens/lobby/time_ticket_ui_controller.h"

namespace brakkon {
namespace {

// Read by pack index without a check, so it needs an entry for each of the shop's goldPacks. The
// dialog's switch icon takes the same list, which keeps its pictures in the order of the cards.
const std::vector<std::string> kPackArt{"shop/gold_1", "shop/gold_2", "shop/gold_3"};
constexpr Box kCardTitle{{0, 170}, {290, 40}};
constexpr Box kCardPicture{{0, 50}, {190, 190}};
constexpr Box kCardCaption{{0, -76}, {284, 56}};
constexpr Box kCardButton{{0, -152}, {260, 72}};
constexpr LabelStyle kCaption{.size = text_size::kSmall, .color = palette::kQuiet, .wrap = true};

// Also records the card in shopItems, so the order of calls is the order of the cards there.
Widget& AddCard(GoldShopUIController& shop) {
  return *shop.shopItems.emplace_back(
      &AddRaisedPanel(*shop.scrollRect->content, {.size = {326, 420}, .anchor = anchor::kLeft}));
}

GoldShopUIController::GoldPack AddGoldPack(Host card, int index) {
  // The picture doubles as the button for the pack's details; the glow and the icon are added to
  // its look.
  const auto [infoButton, look] = AddBareButton(card, fmt::format("goldPurchaseInfoButton{}", index), kCardPicture);
  // Stronger for each later pack: alpha 0.22, 0.32, 0.42.
  AddGlow(look, Fill(-30), palette::kGold.WithAlpha(0.22f + 0.1f * index));
  AddIcon(look, kPackArt[index], Fill());
  const ButtonParts buy = AddButton(card, fmt::format("goldPurchaseButton{}", index), kCardButton,
                                    {.color = ButtonColor::Purple, .currency = "ui/gem", .price = "0"});
  return {.goldPurchaseButton = buy,
          .goldPurchaseInfoButton = &infoButton,
          .goldPriceText = buy.price,
          .goldRewardText =
              &AddKeyLabel(card, "Shop_Gold_title", kCardTitle, {.size = text_size::kHeading, .color = palette::kGold}),
          .goldRewardInfoText = &AddKeyLabel(card, "Shop_Gold_info", kCardCaption, kCaption)};
}

void AddFreeGems(GoldShopUIController& shop, Host card) {
  shop.adActiveAnimation = &AddRays(card, kCardPicture.at, 300, palette::kLilac);
  AddIcon(card, "shop/gems_2", kCardPicture);
  shop.gemRewardText =
      &AddAmount(card, "ui/gem", {}, kCardTitle, {.size = text_size::kHeading, .color = palette::kLilac});
  AddKeyLabel(card, "Shop_Gem_info", kCardCaption, kCaption);
  shop.gemPurchaseButton =
      AddRewardButton(card, "gemPurchaseButton", kCardButton, {.color = ButtonColor::Green, .key = "Button_Free"});

  // Covers the free button while the next ad is not ready. It is 6 larger than the button, so 3 on
  // each side, and made after it to lie on top.
  Plate& cover = AddWell(card, {kCardButton.at, kCardButton.size + 6.0f});
  shop.notYetAdTimeUI = &cover.Owner();
  shop.adTimeText = &AddAmount(cover, "ui/clock", {}, {.size = {220, 36}}, {.size = text_size::kHeading});
}

void BuildGoldPackDialog() {
  auto [dialog, body, title] = AddModal<TimeTicketUIController>("TimeTicketUIController", CanvasOrder::GoldPack,
                                                                {.size = {620, 520}, .titleKey = "Shop_Gold_title"});
  dialog.titleText = title;
  AddRays(body, {0, 80}, 250);
  dialog.packIcon = &AddSwitchIcon(body, kPackArt, {{0, 80}, {180, 180}});
  dialog.rewardText = &AddLabel(body, {}, {{0, -44}, {540, 56}}, {.size = text_size::kLarge, .color = palette::kGold});
  dialog.infoText =
      &AddKeyLabel(body, "Shop_Gold_info", {{0, -104}, {540, 56}}, {.color = palette::kBodyText, .wrap = true});
  const ButtonParts buy = AddButton(body, "purchaseButton", {{0, -192}, {320, 80}},
                                    {.key = "Button_buy", .currency = "ui/gem", .price = "0"});
  dialog.purchaseButton = buy;
  dialog.gemCostText = buy.price;
}

}  // namespace

void BuildCurrencyShop() {
  constexpr float kViewWidth = 1192;
  auto [shop, body, title] = AddModal<GoldShopUIController>(
      "GoldShopUIController", CanvasOrder::Shop, {.size = {1200, 550}, .titleKey = "Shop_title", .icon = "ui/store"});
  shop.scrollRect = &AddScrollView(body, {{0, -46}, {kViewWidth, 456}}, ScrollView::Axis::Horizontal, kViewWidth);
  // The shop scrolls a card to this point, which puts the first one at the left edge.
  shop.scrollRect->content->anchor.x = GoldShopUIController::kCardMargin / kViewWidth;
  for (int i = 0; i < std::ssize(shop.goldPacks); ++i) shop.goldPacks[i] = AddGoldPack(AddCard(shop), i);
  AddFreeGems(shop, AddCard(shop));
  BuildGoldPackDialog();
}

}  // namespace brakkon
