/*
 * Tests how the player's record is loaded, saved, migrated and repaired, and how the loose
 * settings stored beside it fall back to defaults. Most cases put text or bytes into the
 * preferences of a headless game, restart it, call UserData::LoadData and compare the shared
 * UserData::Instance with a record built here. Others pass bytes straight to OverwriteData or
 * ByteArrayToObject, which skips the stored preferences. Restart must come before LoadData, since
 * the load reads what the restarted game finds in its files.
 */
#include "data/user_data.h"

#include <gmock/gmock.h>

#include <climits>
#include <functional>
#include <limits>
#include <random>

#include "data/audio_manager.h"
#include "data/localization_parsing_manager.h"
#include "data/nrbf/reader.h"
#include "data/nrbf/writer.h"
#include "platform/storage/base64.h"
#include "support/fixtures.h"
#include "support/headless_game.h"

namespace brakkon {
namespace {

std::string FixtureText(const std::string& name) { return Resources(FixturePath("records")).ReadText(name + ".b64"); }

// Fixtures are kept as base64 text. value() throws if one cannot be decoded, so a broken fixture
// fails its test instead of passing as an empty record.
Bytes FixtureBytes(const std::string& name) { return DecodeBase64(FixtureText(name)).value(); }

// Builds a record that holds just the given members. Those left out test what a load makes of a
// missing member, and a field of the wrong type can be given on purpose, such as a float for
// "gem".
Bytes RecordWith(std::vector<nrbf::Field> fields) {
  return nrbf::Write({.className = "UserData", .fields = std::move(fields)}, "Brakkon");
}

// The yardstick for a player without a save. It goes through InitializeData because a plainly
// constructed UserData has not had its starting values set up.
UserData FirstLaunchRecord() {
  UserData record;
  record.InitializeData();
  return record;
}

// Must hold the same values as the "current" fixture, which is compared with it both as a read
// record and byte for byte. A change to one needs the same change to the other.
UserData CurrentFixtureRecord() {
  return {.unlimitGold = UnlimitInt(48.25f, 1),
          .gem = 215,
          .gear = 37,
          .currentStage = 9,
          .upgradeLevel = {21, 24, 12},
          .isTankUnlocked = {true, true, true, false, true},
          .selectedTankIndex = 1,
          .firstSubTankIndex = 2,
          .secondSubTankIndex = -1,
          .isFirstSlotUnlock = true,
          .remainDoubleTime = 412.5f,
          .adViewCount = 57,
          .adCycleIndex = 1,
          .specialModeClearCount = 4,
          .isAdViewRewardGet = {true},
          .isStageRewardGet = {true},
          .firstGameOverStageIndex = 3,
          .talentLevelList = {1, 0, 0, 1, 1, 0, 0, 1},
          .rouletteCount = 4};
}

// Every test starts as a launch without stored data. The game member is built before the
// constructor's body runs, so LoadData already has a game to read from.
class UserDataTest : public testing::Test {
 protected:
  UserDataTest() { UserData::LoadData(); }

  // The default restart carries over preferences that were set but not saved by the test, which
  // LaunchOn relies on. The result refers to the shared instance, so a later load or overwrite can
  // change what it shows.
  const UserData& Relaunch() {
    game.Restart();
    UserData::LoadData();
    return *UserData::Instance;
  }

  const UserData& LaunchOn(const std::string& text) {
    game.GetPreferences().SetString("GameData", text);
    return Relaunch();
  }

  HeadlessGame game;
};

TEST_F(UserDataTest, AFirstLaunchStoresNothingAndASaveSurvivesAKill) {
  EXPECT_EQ(*UserData::Instance, FirstLaunchRecord());
  // Loading must not write by itself: the key appears only once something has been saved.
  EXPECT_FALSE(game.GetPreferences().HasKey("GameData"));

  *UserData::Instance = CurrentFixtureRecord();
  UserData::SaveData();
  // A kill gives the game no orderly ending in which to store anything, so the record can come
  // back only if SaveData had already written it.
  game.Restart(HeadlessGame::Ending::Kill);
  UserData::LoadData();
  EXPECT_EQ(*UserData::Instance, CurrentFixtureRecord());
  EXPECT_FALSE(UserData::TakeUnreadableSaveNotice());
}

TEST_F(UserDataTest, ReadsAPeersRecordsAndSkipsWhatItDoesNotKnow) {
  EXPECT_EQ(LaunchOn(FixtureText("current")), CurrentFixtureRecord());
  EXPECT_EQ(LaunchOn(FixtureText("unknown_members")), CurrentFixtureRecord());
  // ByteArrayToObject is compared with a plain UserData, not with a first launch: it decodes the
  // members it knows and leaves the setting up and repair of the others to the load.
  EXPECT_EQ(UserData::ByteArrayToObject(FixtureBytes("nested_members")), (UserData{.gem = 215, .currentStage = 9}));
}

TEST_F(UserDataTest, WritesTheBytesThatThePeerWrites) {
  // The peer's talent array has room for sixteen; ours has none to spare.
  Bytes expected = FixtureBytes("current");
  // Steps back over the single byte that ends the stream, so that the offsets below count from the
  // end of the talent array. Its length lies before 16 ints and one type byte, which is 16 * 4 + 1
  // + 4 = 69 bytes back; only its low byte needs changing for so small a count.
  const auto end = expected.end() - 1;
  *(end - 16 * sizeof(int) - 1 - sizeof(int)) = kTalentCount;
  // Drops the last four of sixteen talents and leaves twelve. The 4 is tied to kTalentCount, so
  // both must change together.
  expected.erase(end - 4 * sizeof(int), end);
  EXPECT_EQ(UserData::ObjectToByteArray(CurrentFixtureRecord()), expected);
}

TEST_F(UserDataTest, AnEarlyRecordIsBroughtUpToDateAndSaved) {
  const UserData record = LaunchOn(FixtureText("early_version"));
  // The early record's gold moves from the old member to unlimitGold, and the old one is emptied
  // so that the next load cannot count it again.
  EXPECT_EQ(record.unlimitGold, UnlimitInt(1234));
  EXPECT_EQ(record.gold, 0);
  EXPECT_EQ(record.isTankUnlocked, CurrentFixtureRecord().isTankUnlocked);
  EXPECT_TRUE(game.Logged("Talent List is Null"));
  const std::optional<Bytes> stored = DecodeBase64(game.GetPreferences().GetString("GameData"));
  ASSERT_TRUE(stored);
  // Bringing a record up to date also stores it: the stored bytes differ from the fixture without
  // any call to SaveData here.
  EXPECT_NE(*stored, FixtureBytes("early_version"));
  EXPECT_EQ(UserData::ByteArrayToObject(*stored), record) << "stored as it was brought up to date";

  // A negative amount in the old member is not taken as a debt or as zero, but becomes a large
  // positive amount.
  UserData::OverwriteData(RecordWith({{"gold", -5}}));
  EXPECT_EQ(UserData::Instance->unlimitGold.StrValue(), "2.1 b");
}

TEST_F(UserDataTest, StagesGrantTheirUnlocksOnlyOnceCleared) {
  // The stages lie on both sides of each threshold: the first slot opens from 6 on and the Mammoth
  // from 9 on. The stored sub tank and second slot are claimed without grounds and are taken back
  // at all four stages.
  for (int stage : {5, 6, 8, 9}) {
    UserData::OverwriteData(
        RecordWith({{"currentStage", stage}, {"firstSubTankIndex", 2}, {"isSecondSlotUnlock", true}}));
    const UserData& record = *UserData::Instance;
    EXPECT_EQ(record.isFirstSlotUnlock, stage >= 6);
    EXPECT_EQ(record.isTankUnlocked[TankType::Mammoth], stage >= 9);
    EXPECT_EQ(record.firstSubTankIndex, UserData::kNoSubTank);
    EXPECT_FALSE(record.isSecondSlotUnlock);
  }
}

TEST_F(UserDataTest, UnsoundValuesAreRepairedAndTheRestIsKept) {
  // A record without members is still a valid record, and comes out the same as a first launch.
  UserData::OverwriteData(RecordWith({}));
  EXPECT_EQ(*UserData::Instance, FirstLaunchRecord());

  UserData record = CurrentFixtureRecord();
  // The spoilt record is written and read back before it is repaired, so this also shows that NaN
  // and out-of-range numbers pass through the format without an error.
  record.unlimitGold.number = record.remainDoubleTime = NAN;
  record.selectedTankIndex = record.firstSubTankIndex = kTankCount;
  record.upgradeLevel = {-3, INT_MAX, 12};
  record.adCycleIndex = INT_MAX;
  UserData::OverwriteData(UserData::ObjectToByteArray(record));

  // What repair puts in place of each bad value. Numbers are brought to the nearest bound, so
  // levels of -3 and INT_MAX become 1 and 100'000 while the sound 12 stays; an index equal to the
  // count is already out of range and falls back to its default.
  record.unlimitGold = UnlimitInt::Zero;
  record.remainDoubleTime = 0;
  record.selectedTankIndex = 0;
  record.firstSubTankIndex = UserData::kNoSubTank;
  record.upgradeLevel = {1, 100'000, 12};
  record.adCycleIndex = 10'000'000;
  EXPECT_EQ(*UserData::Instance, record);
}

TEST(UserDataRepair, GoldIsLeftAsTheNextLaunchWillFindIt) {
  constexpr float kInfinity = std::numeric_limits<float>::infinity();
  // Stored members as they may come from a damaged or doctored record, and what repair makes of them.
  struct Gold {
    float number;
    // Each step stands for a factor of one thousand, so 0.002 at 3 is the same amount as 2 at 2.
    int exponent;
  };
  // More than a record holds is kept at the most that it holds.
  const Gold kLargest = {std::nextafter(1000.0f, 0.0f), 100};
  // The cases cover sound values, amounts above the largest, exponents below zero, and numbers
  // that are zero, negative or not finite. For 5e6 at -4 the value is 5e6 / 1000^4 = 5e-6, kept at
  // exponent 0 because the exponent may not go lower; 0.5 at 0 stays as it is for the same reason.
  // INT_MAX and INT_MIN must be handled without the exponent overflowing.
  const struct {
    Gold stored;
    Gold repaired;
  } kCases[] = {
      {{48.25f, 1}, {48.25f, 1}},
      {{999.99f, 100}, {999.99f, 100}},
      {{0.5f, 0}, {0.5f, 0}},
      {{1e15f, 100}, kLargest},
      {{3e38f, 99}, kLargest},
      {{7, 1'000}, kLargest},
      {{1e30f, INT_MAX}, kLargest},
      {{5e6f, -4}, {5e-6f, 0}},
      {{5e30f, INT_MIN}, {0, 0}},
      {{0.002f, 3}, {2, 2}},
      {{0, 50}, {0, 0}},
      {{-3, 2}, {0, 0}},
      {{NAN, 2}, {0, 0}},
      {{kInfinity, 0}, {0, 0}},
      {{-kInfinity, 5}, {0, 0}},
  };
  for (const auto& [stored, repaired] : kCases) {
    SCOPED_TRACE(testing::Message() << stored.number << " at " << stored.exponent);
    UserData record = FirstLaunchRecord();
    record.unlimitGold.number = stored.number;
    record.unlimitGold.shortScaleIndex = stored.exponent;
    record.Repair();
    // The tolerance is relative to the expected number, because rescaling rounds. For an expected
    // zero it is zero too, so the result must then be exact.
    EXPECT_NEAR(record.unlimitGold.number, repaired.number, repaired.number * 1e-5f);
    EXPECT_EQ(record.unlimitGold.shortScaleIndex, repaired.exponent);

    // A second repair must change nothing, or the amount would drift with each launch.
    const UserData once = record;
    record.Repair();
    EXPECT_EQ(record, once);
  }
}

TEST_F(UserDataTest, AnOverwriteWithoutARecordChangesNothing) {
  // No bytes, a record of another class, and a float where gem needs an integer. In the last one
  // the stage is sound, yet it must not be taken over: the whole record is read before the
  // instance is touched.
  for (const Bytes& bytes : {Bytes(), FixtureBytes("other_class"), RecordWith({{"currentStage", 7}, {"gem", 1.5f}})}) {
    EXPECT_THROW(UserData::OverwriteData(bytes), std::runtime_error);
  }
  EXPECT_EQ(*UserData::Instance, FirstLaunchRecord());
}

TEST_F(UserDataTest, AnUnreadableRecordGivesWayToTheBackupAndIsReportedOnce) {
  // There is no earlier good record to serve as a backup yet, so the game starts afresh, but the
  // unreadable text is kept in a numbered file.
  EXPECT_EQ(LaunchOn("not a record"), FirstLaunchRecord());
  EXPECT_EQ(game.GetFiles().Read("GameData.damaged-1"), "not a record");
  EXPECT_TRUE(UserData::TakeUnreadableSaveNotice());

  // Launching on a good record first gives the next damaged one a backup to fall back on.
  LaunchOn(FixtureText("current"));
  EXPECT_EQ(LaunchOn(FixtureText("other_class")), CurrentFixtureRecord());
  // Taking the notice clears it, so the player is told once for each damaged record.
  EXPECT_TRUE(UserData::TakeUnreadableSaveNotice());
  EXPECT_FALSE(UserData::TakeUnreadableSaveNotice());

  // The recovered record has been stored in place of the damaged one, so the next launch is an
  // ordinary one without a notice.
  EXPECT_EQ(Relaunch(), CurrentFixtureRecord());
  EXPECT_FALSE(UserData::TakeUnreadableSaveNotice());

  game.GetPreferences().SetInt("GameData", 7);
  EXPECT_EQ(Relaunch(), CurrentFixtureRecord());
  EXPECT_TRUE(UserData::TakeUnreadableSaveNotice());
  // The number goes up with each damaged record: the text above took 1, the other class 2 and this
  // integer 3. Earlier copies are not overwritten.
  EXPECT_EQ(game.GetFiles().Read("GameData.damaged-3"), "7");

  // A record that is no text is damage too, and is kept as it stood.
  int kept = 3;
  // Each is written into the file as raw JSON, so they arrive as a fraction, a boolean, null, an
  // array, an object and an integer too large for an int. They take the numbers 4 to 9, and the
  // same backup has to outlast all six.
  for (const std::string stored : {"1.5", "true", "null", "[1,2]", R"({"stage":36})", "99999999999"}) {
    SCOPED_TRACE(stored);
    EXPECT_EQ(game.GetFiles().Write("preferences.json", R"({"GameData": )" + stored + "}"), WriteError::None);
    // Killed, so that the running game cannot store its own preferences over the file just
    // written.
    game.Restart(HeadlessGame::Ending::Kill);
    UserData::LoadData();
    EXPECT_EQ(*UserData::Instance, CurrentFixtureRecord());
    EXPECT_TRUE(UserData::TakeUnreadableSaveNotice());
    EXPECT_EQ(game.GetFiles().Read("GameData.damaged-" + std::to_string(++kept)), stored);
  }
  EXPECT_FALSE(game.Logged("The preference \"GameData\"")) << "the record's damage is told as such";
}

TEST_F(UserDataTest, AnEmptyRecordIsDamageAndTheBackupIsTaken) {
  // Stage 37 appears in the backup alone, so finding it after the load proves where the record
  // came from.
  const std::string stage37 = EncodeBase64(RecordWith({{"currentStage", 37}}));
  const std::string backup = R"({"GameData": ")" + stage37 + R"("})";
  EXPECT_EQ(game.GetFiles().Write("preferences.json", R"({"GameData": ""})"), WriteError::None);
  EXPECT_EQ(game.GetFiles().Write("preferences.json.backup", backup), WriteError::None);
  game.Restart(HeadlessGame::Ending::Kill);
  UserData::LoadData();
  EXPECT_EQ(UserData::Instance->currentStage, 37);
  EXPECT_TRUE(UserData::TakeUnreadableSaveNotice());
  EXPECT_EQ(game.GetFiles().Read("GameData.damaged-1"), "");
  EXPECT_EQ(game.GetFiles().Read("preferences.json.backup"), backup) << "the damaged file never replaces it";

  // Saves twice, so that the second save meets the files the first one left. The relaunch must
  // find the later value, gem 2, on top of the recovered stage.
  for (const int gem : {1, 2}) {
    UserData::Instance->gem = gem;
    UserData::SaveData();
  }
  EXPECT_EQ(Relaunch().currentStage, 37);
  EXPECT_EQ(UserData::Instance->gem, 2);
  EXPECT_FALSE(UserData::TakeUnreadableSaveNotice());
}

// Settings edited by hand beside a record on stage 36 and a backup on stage 9: "IsSfxMute" is 1.5 or 1e999, and
// "LocalizationIndex" 99999999999 or -1e999, values that no setting holds.
TEST_F(UserDataTest, OddSettingsTakeTheirDefaultsAndTheRecordAndTheOtherSettingsStay) {
  const Resources fixtures(FixturePath("saves"));
  for (const std::string fixture : {"odd_settings.json", "unholdable_settings.json"}) {
    SCOPED_TRACE(fixture);
    EXPECT_EQ(game.GetFiles().Write("preferences.json", fixtures.ReadText(fixture)), WriteError::None);
    EXPECT_EQ(game.GetFiles().Write("preferences.json.backup", fixtures.ReadText("odd_settings.json.backup")),
              WriteError::None);
    game.Restart(HeadlessGame::Ending::Kill);
    UserData::LoadData();
    // Stage 36 is in the main file and 9 in the backup, so this shows that odd settings do not
    // make the load turn to the backup.
    EXPECT_EQ(UserData::Instance->currentStage, 36);
    EXPECT_EQ(UserData::Instance->gem, 480);
    EXPECT_FALSE(UserData::TakeUnreadableSaveNotice());
    EXPECT_FALSE(game.GetFiles().Exists("preferences.json.damaged-1"));
    EXPECT_FALSE(game.GetFiles().Exists("GameData.damaged-1"));
    const Preferences& preferences = game.GetPreferences();
    EXPECT_EQ(preferences.GetInt("IsBgmMute"), 1);
    EXPECT_EQ(preferences.GetInt("IsPolicyAgree"), 1);
    // The fallback of -1 cannot be mistaken for a stored switch or language, so getting it back
    // shows that the value counts as missing.
    EXPECT_EQ(preferences.GetInt("IsSfxMute", -1), -1);
    EXPECT_EQ(preferences.GetInt("LocalizationIndex", -1), -1);
    if (fixture == "unholdable_settings.json") {
      // Text that cannot be represented is read as the replacement character instead of spoiling
      // the whole file.
      EXPECT_EQ(preferences.FindString("FreeGemAdTime"), "\uFFFD");
    }
    // After an orderly restart the file has been through the game's own writing, and the record
    // must still be there.
    EXPECT_EQ(Relaunch().currentStage, 36);
  }
}

// The same record twice: the file is damage, and is kept whole, with both.
TEST_F(UserDataTest, AFileThatGivesTheRecordTwiceIsSetAsideWhole) {
  const Resources fixtures(FixturePath("saves"));
  const std::string twice = fixtures.ReadText("twice_recorded.json");
  EXPECT_EQ(game.GetFiles().Write("preferences.json", twice), WriteError::None);
  EXPECT_EQ(game.GetFiles().Write("preferences.json.backup", fixtures.ReadText("odd_settings.json.backup")),
            WriteError::None);
  game.Restart(HeadlessGame::Ending::Kill);
  UserData::LoadData();
  // Neither of the two records is picked; stage 9 comes from the backup.
  EXPECT_EQ(UserData::Instance->currentStage, 9);
  EXPECT_TRUE(UserData::TakeUnreadableSaveNotice());
  EXPECT_EQ(game.GetFiles().Read("preferences.json.damaged-1"), twice);
  // The file was set aside as a whole, so no separate copy of the record is made.
  EXPECT_FALSE(game.GetFiles().Exists("GameData.damaged-1"));
}

TEST_F(UserDataTest, DamagedStreamsGiveARecordOrAnError) {
  // The fixed seed repeats the same damage on every run, so a failure can be reproduced.
  std::mt19937 random(1);
  for (const char* name : {"current", "unknown_members", "nested_members", "early_version", "other_class"}) {
    SCOPED_TRACE(name);
    const Bytes whole = FixtureBytes(name);
    // Tries every shorter beginning of the stream, from no bytes up to all but the last. Each must
    // be reported as a format error, never read as a complete record.
    for (auto end = whole.begin(); end != whole.end(); ++end) {
      EXPECT_THROW(UserData::ByteArrayToObject(Bytes(whole.begin(), end)), nrbf::FormatError);
    }
    // Each attempt overwrites one to three bytes, in turn with small values and with values from
    // the full range.
    for (int attempt = 0; attempt < 10000; ++attempt) {
      Bytes damaged = whole;
      // Small values are the format's tags, so they lead the reader down the most paths.
      for (int i = 0; i <= attempt % 3; ++i) damaged[random() % damaged.size()] = random() % (attempt % 2 ? 256 : 18);
      // Damage may still leave a readable record, so both outcomes are fine. What gets through
      // must also survive Repair, and any other exception fails the test.
      try {
        UserData::ByteArrayToObject(damaged).Repair();
      } catch (const nrbf::FormatError&) {
      }
    }
  }
}

TEST(Nrbf, EndlessNestingIsAnErrorNotAStackOverflow) {
  Bytes bytes = {0, 1, 0, 0, 0, 255, 255, 255, 255, 1, 0, 0, 0, 0, 0, 0, 0};
  // Arrays of one object, each holding the next.
  for (int id = 1; id < 1 << 18; ++id) {
    // The id is spread over its low three bytes, lowest first: 258 gives 2, 1, 0. That is enough,
    // as ids stay below 1 << 18.
    for (int byte : {16, id, id >> 8, id >> 16, 0, 1, 0, 0, 0}) bytes.push_back(static_cast<std::uint8_t>(byte));
  }
  // The innermost array is cut off without its element, so the stream is faulty in two ways.
  // Checking the message makes sure that the depth limit stopped the reader, not the missing end.
  EXPECT_THAT([&] { nrbf::Read(bytes); }, testing::ThrowsMessage<nrbf::FormatError>(testing::HasSubstr("deep")));
}

// Creates the manager only when there is none, so asking twice uses the same one. Adding it has to
// set Instance at once, since the return relies on it.
AudioManager& Audio() {
  if (!AudioManager::Instance) NewObject("Audio").Add<AudioManager>();
  return *AudioManager::Instance;
}

LanguageType Language() {
  if (!LocalizationParsingManager::Instance) NewObject("Texts").Add<LocalizationParsingManager>();
  return LocalizationParsingManager::Instance->currentLanguage;
}

// Each loose setting, edited by hand to what its reader cannot use, reads as its default and is told once by name.
TEST_F(UserDataTest, ASettingThatCannotBeUsedTakesItsDefaultAndIsToldOnce) {
  const struct {
    std::string key;
    // Raw JSON, pasted after the key as it stands. The quotes matter: "1" in quotes is a string
    // and unusable for a switch, whereas a bare 1 would be a proper value.
    std::string stored;
    // Calls the setting's reader when it is run, not when the table is built, so it sees the game
    // as restarted for its case.
    std::function<bool()> isDefault;
  } cases[] = {
      {"IsPolicyAgree", R"("1")", [] { return !UserData::GetIsPolicyAgree(); }},
      {"IsAgreeGDPR", "2", [] { return !UserData::GetIsAgreeGDPR(); }},
      {"IsFirstLaunch", "0.0", [] { return UserData::GetIsFistLaunch(); }},
      {"IsFirstLaunch", "-1", [] { return UserData::GetIsFistLaunch(); }},
      {"IsPushOnOff", R"("0")", [] { return UserData::GetIsPushOnOff(); }},
      {"IsAutoSocialAuthenticate", "true", [] { return !UserData::GetIsAutoSocialAuthenticate(); }},
      {"IsReview", "7", [] { return !UserData::GetIsReview(); }},
      {"FirstGoldMode", "[1]", [] { return !UserData::GetIsFirstGoldMode(); }},
      {"IsOfflineSaved", R"("yes")", [] { return !UserData::GetIsOfflineTimeSaved(); }},
      {"OfflineTime", "20260301", [] { return UserData::GetOfflineTime() == DateTime::Today().AddDays(5); }},
      {"FreeGemAdTime", R"("yesterday")", [] { return UserData::GetFreeGemAdTime() == DateTime::Today().AddDays(-3); }},
      {"FreeUpgradeTime", R"("2026/13/45 99:00:00")",
       [] { return UserData::GetFreeUpgradeTime() == DateTime::Now().AddMinutes(15); }},
      {"SpecialModeRefreshDate", "null",
       [] { return UserData::GetSpecialModeRefreshDate() == DateTime::Today().AddDays(-10); }},
      {"IsSpecialModeClear_Hard", "5", [] { return !UserData::GetIsSpecialModeClear(ModeLevel::Hard); }},
      {"AbilitySetIndex", R"("2")", [] { return UserData::GetSpecialModeAbilitySetIndex() == -1; }},
      {"SpecialModeAbility_2", "-1", [] { return UserData::GetSpecialModeAbility(2) == AbilityType::MultiShot; }},
      {"SpecialModeAbility_0", std::to_string(kRunAbilityCount),
       [] { return UserData::GetSpecialModeAbility(0) == AbilityType::MultiShot; }},
      {"LocalizationIndex", "16", [] { return Language() == LanguageType::English; }},
      {"LocalizationIndex", R"("1")", [] { return Language() == LanguageType::English; }},
      {"IsBgmMute", "2", [] { return !Audio().IsBgmMute(); }},
      {"IsSfxMute", R"("1")", [] { return !Audio().IsSfxMute(); }},
      {"IsSfxMute", "1e999", [] { return !Audio().IsSfxMute(); }},
      {"IsBgmMute", "-1e999", [] { return !Audio().IsBgmMute(); }},
      {"LocalizationIndex", "1E400", [] { return Language() == LanguageType::English; }},
      {"OfflineTime", R"("\ud800")", [] { return UserData::GetOfflineTime() == DateTime::Today().AddDays(5); }},
  };

  // A plain launch, a save and a relaunch tell of none.
  UserData::SaveData();
  // Run for the reading alone; the results do not matter here. Some readers store their default,
  // so the second round after the relaunch also shows that the game accepts what it wrote itself.
  for (const auto& test : cases) test.isDefault();
  UserData::SaveData();
  Relaunch();
  for (const auto& test : cases) test.isDefault();
  EXPECT_FALSE(game.Logged("The preference"));

  for (const auto& [key, stored, isDefault] : cases) {
    SCOPED_TRACE(key + " " + stored);
    const std::string stage36 = EncodeBase64(RecordWith({{"currentStage", 36}}));
    EXPECT_EQ(game.GetFiles().Write("preferences.json",
                                    R"({"GameData": ")" + stage36 + R"(", ")" + key + R"(": )" + stored + "}"),
              WriteError::None);
    game.Restart(HeadlessGame::Ending::Kill);
    UserData::LoadData();
    const std::string line = "The preference \"" + key + "\"";
    // The log carries on from case to case and several cases share a key, so only the lines added
    // by this case are counted.
    const int toldBefore = game.CountLogged(line);
    EXPECT_TRUE(isDefault());
    // Asked a second time on purpose: the default must hold, and the count below must still be
    // one.
    EXPECT_TRUE(isDefault());
    EXPECT_EQ(game.CountLogged(line) - toldBefore, 1);
    EXPECT_EQ(UserData::Instance->currentStage, 36);
    EXPECT_FALSE(UserData::TakeUnreadableSaveNotice());
  }
}

TEST_F(UserDataTest, UnreadablePreferencesCountAsMissing) {
  Preferences& preferences = game.GetPreferences();
  for (const char* key : {"OfflineTime", "FreeGemAdTime", "FreeUpgradeTime"}) preferences.SetString(key, "yesterday");
  // Count is one past the last ability, the smallest index that is too large.
  preferences.SetInt("SpecialModeAbility_1", ToIndex(AbilityType::Count));

  EXPECT_EQ(UserData::GetOfflineTime(), DateTime::Today().AddDays(5));
  EXPECT_EQ(UserData::GetFreeGemAdTime(), DateTime::Today().AddDays(-3));
  EXPECT_EQ(UserData::GetFreeUpgradeTime(), DateTime::Now().AddMinutes(15));
  // Reading the time also stores its default, so the wait does not start anew with each call. The
  // game's clock stands at noon, which makes fifteen minutes later 12:15.
  EXPECT_EQ(preferences.GetString("FreeUpgradeTime"), "2026/03/02 12:15:00");
  EXPECT_EQ(UserData::GetSpecialModeAbility(1), AbilityType::MultiShot);
}

}  // namespace
}  // namespace brakkon
