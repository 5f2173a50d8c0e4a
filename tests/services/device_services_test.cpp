#include <gtest/gtest.h>

#include "services/local_push_manager.h"
#include "services/simple_plug_in.h"
#include "support/headless_game.h"

namespace brakkon {
namespace {

TEST(SimplePlugIn, GivesTheLanguageAndAChineseScript) {
  const std::pair<const char*, const char*> kCases[] = {
      {"en_US", "en"}, {"ja", "ja"}, {"zh_CN_#Hans", "zh-Hans"}, {"zh_TW_#Hant", "zh-Hant"}, {"zh_TW", "zh"}};
  HeadlessGame game;
  for (const auto& [locale, code] : kCases) {
    game.scripts.locale = locale;
    EXPECT_EQ(SimplePlugIn::GetISOLanguageCode(), code);
  }
}

TEST(SimplePlugIn, AsksForTheCountryOncePerLaunch) {
  HeadlessGame game({.scripts = {.country = ""}});
  EXPECT_EQ(SimplePlugIn::GetCountryCode(), "");
  game.scripts.country = "KR";
  EXPECT_EQ(SimplePlugIn::GetCountryCode(), "");
  game.Restart();
  EXPECT_EQ(SimplePlugIn::GetCountryCode(), "kr");
}

TEST(LocalPushManager, TheReminderWaitsInTheBackgroundAndGoesOnReturn) {
  HeadlessGame game;
  const std::vector<Notification>& pending = game.GetNotifications().pending;
  LocalPushManager::SharedInstance().InitializePushNotification();
  LocalPushManager::SharedInstance().SendPushNotification("title", "body", 14400);
  game.SetInBackground(true);
  ASSERT_EQ(pending.size(), 1u);
  EXPECT_EQ(pending[0].fireTime, game.clock.Now() + std::chrono::hours(4));
  game.SetInBackground(false);
  EXPECT_TRUE(pending.empty());
}

}  // namespace
}  // namespace brakkon
