
/*
 * Reads and writes the small settings and dates that are kept as loose preferences beside the
 * record. The static accessors go through Flag for yes-or-no values, through Date for moments
 * stored as text, or straight through Store for plain numbers. Nothing is cached here: a getter
 * asks the preferences anew, with a default for when nothing usable is stored. The platform's
 * preferences must therefore be in place before the first call.
 */
#include "data/user_data.h"
#include "data/utility.h"
#include "platform/core/format.h"
#include "platform/core/platform.h"
#include "platform/storage/preferences.h"

namespace brakkon {
namespace {

Preferences& Store() { return *Outside().preferences; }

// A yes-or-no preference, stored as the integer 1 or 0. The key is only a view, so the text behind
// it must live as long as the Flag is used.
struct Flag {
  bool Get() const { return Store().GetInt(std::string(key), fallback, {0, 1}) == 1; }
  void Set(bool value) const { Store().SetInt(std::string(key), value); }

  std::string_view key;
  bool fallback = false;
};

// An unreadable date counts as a missing one.
struct Date {
  std::optional<DateTime> Get() const {
    return Utility::TryParseDateTime(Store().GetString(
        key, "", [](const std::string& text) { return Utility::TryParseDateTime(text).has_value(); }));
  }
  // The default is worked out at the time of the call, so until a date is stored it moves on with
  // the calendar. With -3 it is the midnight three days ago.
  DateTime GetOrDaysFromToday(int days) const { return Get().value_or(DateTime::Today().AddDays(days)); }
  void Set(DateTime value) const { Store().SetString(key, Utility::DateTimeToString(value)); }

  const char* key;
};

constexpr Flag kPolicyAgree{"IsPolicyAgree"};
constexpr Flag kAgreeGDPR{"IsAgreeGDPR"};
// Defaults to true, so a missing key reads as a first launch.
constexpr Flag kFirstLaunch{"IsFirstLaunch", true};
constexpr Flag kPushOnOff{"IsPushOnOff", true};
constexpr Flag kAutoSocialAuthenticate{"IsAutoSocialAuthenticate"};
constexpr Flag kReview{"IsReview"};
constexpr Flag kFirstGoldMode{"FirstGoldMode"};
constexpr Flag kOfflineTimeSaved{"IsOfflineSaved"};
constexpr Date kOfflineTime{"OfflineTime"};
constexpr Date kFreeGemAdTime{"FreeGemAdTime"};
constexpr Date kFreeUpgradeTime{"FreeUpgradeTime"};
constexpr Date kSpecialModeRefreshDate{"SpecialModeRefreshDate"};
constexpr char kAbilitySetKey[] = "AbilitySetIndex";

// The results are stored keys: index 2 gives SpecialModeAbility_2. If ModeLevelName gave another
// text for a level, the flag stored under the old key would no longer be found.
std::string SpecialModeClearKey(ModeLevel level) { return fmt::format("IsSpecialModeClear_{}", ModeLevelName(level)); }
std::string SpecialModeAbilityKey(int index) { return fmt::format("SpecialModeAbility_{}", index); }

}  // namespace

bool UserData::GetIsPolicyAgree() { return kPolicyAgree.Get(); }
void UserData::SetIsPolicyAgree(bool isAgree) { kPolicyAgree.Set(isAgree); }

bool UserData::GetIsAgreeGDPR() { return kAgreeGDPR.Get(); }
void UserData::SetIsAgreeGDPR(bool isAgree) { kAgreeGDPR.Set(isAgree); }

bool UserData::GetIsFistLaunch() { return kFirstLaunch.Get(); }
void UserData::SetIsFirstLaunch(bool isFirst) { kFirstLaunch.Set(isFirst); }

bool UserData::GetIsPushOnOff() { return kPushOnOff.Get(); }
void UserData::SetIsPushOnOff(bool isOn) { kPushOnOff.Set(isOn); }

bool UserData::GetIsAutoSocialAuthenticate() { return kAutoSocialAuthenticate.Get(); }
void UserData::SetIsAutoSocialAuthenticate(bool isOn) { kAutoSocialAuthenticate.Set(isOn); }

bool UserData::GetIsReview() { return kReview.Get(); }
void UserData::SetIsReview(bool isReview) { kReview.Set(isReview); }

bool UserData::GetIsFirstGoldMode() { return kFirstGoldMode.Get(); }
void UserData::SetIsFirstGoldMode(bool isPlayed) { kFirstGoldMode.Set(isPlayed); }

bool UserData::GetIsOfflineTimeSaved() { return kOfflineTimeSaved.Get(); }
void UserData::SetIsOfflineTimeSaved(bool isSaved) { kOfflineTimeSaved.Set(isSaved); }

DateTime UserData::GetOfflineTime() { return kOfflineTime.GetOrDaysFromToday(5); }
void UserData::SetOfflineTime(DateTime date) { kOfflineTime.Set(date); }

// The default is already past, so the offer stands open until a date is stored.
DateTime UserData::GetFreeGemAdTime() { return kFreeGemAdTime.GetOrDaysFromToday(-3); }
void UserData::SetFreeGemAdTime(DateTime date) { kFreeGemAdTime.Set(date); }

DateTime UserData::GetFreeUpgradeTime() {
  // The first read starts the wait by storing its end: asked at 12:00, it stores 12:15, and later
  // calls return that moment instead of pushing it ahead. An unreadable date starts the wait anew.
  if (!kFreeUpgradeTime.Get()) kFreeUpgradeTime.Set(DateTime::Now().AddMinutes(kFreeUpgradeMinutes));
  return kFreeUpgradeTime.GetOrDaysFromToday(0);
}
void UserData::SetFreeUpgradeTime(DateTime date) { kFreeUpgradeTime.Set(date); }

// The temporary key string lives until the end of the full expression, long enough for Get. A Flag
// kept in a variable would be left with a dangling view.
bool UserData::GetIsSpecialModeClear(ModeLevel level) { return Flag{SpecialModeClearKey(level)}.Get(); }
void UserData::SetIsSpecialModeClear(ModeLevel level, bool isClear) { Flag{SpecialModeClearKey(level)}.Set(isClear); }

int UserData::GetSpecialModeAbilitySetIndex() { return Store().GetInt(kAbilitySetKey, -1); }
void UserData::SetSpecialModeAbilitySetIndex(int index) { Store().SetInt(kAbilitySetKey, index); }

DateTime UserData::GetSpecialModeRefreshDate() { return kSpecialModeRefreshDate.GetOrDaysFromToday(-10); }
void UserData::SetSpecialModeRefreshDate(DateTime date) { kSpecialModeRefreshDate.Set(date); }

// The number is cast with no further check here, so the range handed to GetInt has to end at the
// last run ability. A slot that was never stored reads as MultiShot.
AbilityType UserData::GetSpecialModeAbility(int index) {
  return static_cast<AbilityType>(
      Store().GetInt(SpecialModeAbilityKey(index), ToIndex(AbilityType::MultiShot), {0, kRunAbilityCount - 1}));
}
void UserData::SetSpecialModeAbility(int index, AbilityType ability) {
  Store().SetInt(SpecialModeAbilityKey(index), ToIndex(ability));
}

}  // namespace brakkon
