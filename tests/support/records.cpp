/*
 * Makes player records and turns them into the preferences of a game that has been played before.
 * `RichRecord` builds on `RecordAt`, and `Saved` stores either kind as Base64 text.
 */
#include "support/records.h"

#include "platform/storage/base64.h"

namespace brakkon {

UserData RecordAt(int stage, int upgradeLevel) {
  UserData record;
  record.InitializeData();
  record.currentStage = stage;
  for (int& level : record.upgradeLevel) level = upgradeLevel;
  return record;
}

UserData RichRecord() {
  UserData record = RecordAt(37, 150);
  record.unlimitGold = UnlimitInt(48.2f, 2);
  record.gem = 5000;
  record.gear = 500;
  for (bool& isUnlocked : record.isTankUnlocked) isUnlocked = true;
  record.isFirstSlotUnlock = record.isSecondSlotUnlock = true;
  record.firstSubTankIndex = ToIndex(TankType::Gatling);
  record.secondSubTankIndex = ToIndex(TankType::Tesla);
  return record;
}

HeadlessOptions Saved(const UserData& record, HeadlessOptions options) {
  // Writing a record takes the build's settings, and so a running engine.
  const HeadlessGame scratch;
  options.boot = true;
  // The record replaces one already in the options, while the flags below are added only where the
  // caller has set none.
  options.preferences["GameData"] = EncodeBase64(UserData::ObjectToByteArray(record));
  for (const char* seen : {"IsPolicyAgree", "IsAgreeGDPR", "IsReview", "FirstGoldMode"})
    options.preferences.emplace(seen, 1);
  return options;
}

double ToDouble(UnlimitInt gold) { return gold.number * std::pow(1000.0, gold.shortScaleIndex); }

}  // namespace brakkon
