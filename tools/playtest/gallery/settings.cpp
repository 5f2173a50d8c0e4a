/*
 * Takes the pictures of the settings panels, the terms and the promotion of other games. Each part
 * opens its own visit with its own scripted surroundings: a country, a stored preference and a
 * locale, or a web server's answers. These are part of the options because they must be in place
 * before the game launches.
 */
#include "playtest/gallery/gallery.h"
#include "support/promotion.h"

namespace brakkon {
namespace {

void ShootPanels(const GallerySettings& gallery) {
  // Germany applies the GDPR, and the consent panel is one of those pictured below.
  Visit visit(gallery, RecordAt(17), {.scripts = {.country = "DE"}});
  Player& player = visit.player;
  player.Tap("settingButton");
  visit.ShootSettled("signed_out");
  for (const char* button : {"iosAuthenticateButton", "saveButton", "okButton", "bgmButton"}) player.Tap(button);
  visit.ShootSettled("signed_in");

  for (const auto& [button, name] :
       {std::pair("languageButton", "language"), {"helpButton", "support"}, {"gdprButton", "consent"}}) {
    player.Tap(button);
    visit.ShootSettled(name);
    player.Back();
  }
  player.Tap("howToPlayButton");
  player.WaitFor("TutorialUIController");
  // The page count is not written down here. Each page is pictured before the check, so the last
  // one is included: three pages give help_1 to help_3 with two taps.
  for (int page = 1;; ++page) {
    visit.ShootSettled(fmt::format("help_{}", page));
    if (!Player::CanTap("nextButton")) break;
    player.Tap("nextButton");
  }

  player.GoToLobby();
  player.Tap("aosAchievementButton");
  visit.ShootSettled("achievements");
  player.Back();
  player.Tap("aosRankingButton");
  visit.ShootSettled("leaderboard");
}

void ShootTerms(const GallerySettings& gallery) {
  Visit visit(gallery, RecordAt(1), {.preferences = {{"IsPolicyAgree", 0}}, .scripts = {.locale = "ko_KR"}},
              Visit::From::StartUp);
  visit.player.Tap("policyAgreeButton");
  visit.ShootSettled("terms");
}

void ShootPromotion(const GallerySettings& gallery) {
  // Static, so that the lambda below can use it without a capture. The ending is a reserved one
  // that no real site can have.
  static constexpr char kHost[] = "https://promotion.test";
  HeadlessOptions options{.editSettings = [](Settings& settings) { settings.crossPromotionHost = kHost; }};
  // The list names four games, and the loop below answers for the picture of each, so every image
  // in the list has its reply.
  options.scripts.web[kHost + std::string(kPromotionListPath)] = {
      .status = 200, .body = PromotionList(kHost, {{"a"}, {"b"}, {"c"}, {"d"}})};
  for (const auto& [game, rgb] : {std::pair("a", 0x2fd6a3), {"b", 0xff5470}, {"c", 0x3fb6ff}, {"d", 0x8a43e6}}) {
    options.scripts.web[fmt::format("{}/{}.png", kHost, game)] = {.status = 200, .body = PlainPng(rgb)};
  }
  Visit visit(gallery, RecordAt(1), options);
  visit.player.Tap("moreGameButton");
  visit.ShootSettled("promotion");
}

void ShootSettings(const GallerySettings& gallery) {
  ShootPanels(gallery);
  ShootTerms(gallery);
  ShootPromotion(gallery);
}

const GalleryArea kArea("settings", ShootSettings);

}  // namespace
}  // namespace brakkon
