/*
 * Checks the device's language and country answers and the reminder that is scheduled when the
 * game goes to the background. The plain tests use a bare headless game, while the last one enters
 * the whole game to see the reminder as it is really set up. A reminder is pending only while the
 * game is in the background, so the tests move it there and back to see it come and go.
 */
#include <gtest/gtest.h>

#include "data/user_data.h"
#include "services/local_push_manager.h"
#include "services/simple_plug_in.h"
#include "support/headless_game.h"
#include "visit_test.h"

namespace brakkon {
namespace {

TEST(SimplePlugIn, GivesTheLanguageAndAChineseScript) {
  // The language is the part before the first underscore, and a script is appended from after the
  // "#". A region alone adds nothing, so "zh_TW" stays "zh".
  const std::pair<const char*, const char*> kCases[] = {
      {"en_US", "en"}, {"ja", "ja"}, {"zh_CN_#Hans", "zh-Hans"}, {"zh_TW_#Hant", "zh-Hant"}, {"zh_TW", "zh"}};
  HeadlessGame game;
  for (const auto& [locale, code] : kCases) {
    // The locale changes within one launch and each call must follow it, unlike the country below.
    game.scripts.locale = locale;
    EXPECT_EQ(SimplePlugIn::GetISOLanguageCode(), code);
  }
}

TEST(SimplePlugIn, AsksForTheCountryOncePerLaunch) {
  HeadlessGame game({.scripts = {.country = ""}});
  EXPECT_EQ(SimplePlugIn::GetCountryCode(), "");
  game.scripts.country = "KR";
  // The first answer is kept for the whole launch, so the change above shows only after the
  // restart, and then in lower case.
  EXPECT_EQ(SimplePlugIn::GetCountryCode(), "");
  game.Restart();
  EXPECT_EQ(SimplePlugIn::GetCountryCode(), "kr");
}

TEST(LocalPushManager, TheReminderWaitsInTheBackgroundAndGoesOnReturn) {
  HeadlessGame game;
  // A reference to the live list, so it shows every later change.
  const std::vector<Notification>& pending = game.GetNotifications().pending;
  LocalPushManager::SharedInstance().InitializePushNotification();
  // The delay is in seconds: 14400 / 3600 = 4 hours, counted from the move to the background.
  // Sending by itself puts nothing in the list.
  LocalPushManager::SharedInstance().SendPushNotification("title", "body", 14400);
  game.SetInBackground(true);
  ASSERT_EQ(pending.size(), 1u);
  EXPECT_EQ(pending[0].fireTime, game.clock.Now() + std::chrono::hours(4));
  game.SetInBackground(false);
  EXPECT_TRUE(pending.empty());
}

using ReminderTest = VisitTest;

TEST_F(ReminderTest, OnlyTheLastMoveToTheBackgroundLeavesOneOnTheDefaultChannel) {
  Enter(RecordAt(3), {.platform = PlatformKind::Android});
  const RecordedNotifications& notifications = game->GetNotifications();
  ASSERT_EQ(notifications.channels.size(), 1u);
  const NotificationChannel& channel = notifications.channels[0];
  EXPECT_EQ(channel.id, "default_channel");
  EXPECT_EQ(channel.name, "Default Channel");
  EXPECT_EQ(channel.description, "Generic notifications");
  EXPECT_EQ(channel.importance, 4);
  EXPECT_FALSE(channel.canBypassDoNotDisturb || channel.showsBadge || channel.usesLights || channel.vibrates);

  game->SetInBackground(true);
  game->SetInBackground(false);
  // Sets the two moves ten minutes apart. A reminder left from the first would make two entries or
  // fire 600 seconds too early.
  game->clock.unixSeconds += 600;
  game->SetInBackground(true);
  ASSERT_EQ(notifications.pending.size(), 1u);
  const Notification& reminder = notifications.pending[0];
  EXPECT_EQ(reminder.title, Localized("PUSH_title"));
  EXPECT_EQ(reminder.text, Localized("PUSH_text"));
  EXPECT_EQ(reminder.smallIcon, "icon_small");
  EXPECT_EQ(reminder.largeIcon, "icon_large");
  EXPECT_EQ(reminder.fireTime, game->clock.Now() + std::chrono::seconds(14400));

  game->SetInBackground(false);
  // The switch is read at the next move to the background, so turning it off is enough to stop the
  // reminder.
  UserData::SetIsPushOnOff(false);
  game->SetInBackground(true);
  EXPECT_TRUE(notifications.pending.empty());
}

}  // namespace
}  // namespace brakkon
