#pragma once

#include <array>

#include "data/date_time.h"
#include "data/game_types.h"
#include "data/unlimit_int.h"
#include "platform/storage/bytes.h"

namespace brakkon {

// All of the player's progress. The game changes the fields of `Instance` directly and calls SaveData when a change is
// complete. The static accessors reach the loose preferences beside the record; their setters do not flush.
struct UserData {
  static constexpr int kNoSubTank = -1;
  // The wait for the first free upgrade, and between two.
  static constexpr int kFreeUpgradeMinutes = 15;
  static constexpr int kChestCount = 5;
  using ChestFlags = std::array<bool, kChestCount>;

  // Set by LoadData, before the main scene exists. It keeps its address until the game ends.
  static inline UserData* Instance = nullptr;

  // Loads the stored record or starts a new one. A record that cannot be read is kept aside, never replaced.
  static void LoadData();
  static void SaveData();
  // Replaces the record, repairs it and saves it. Throws `std::runtime_error`, changing nothing, on other bytes.
  static void OverwriteData(const Bytes& bytes);
  // True once after a start-up that had to set an unreadable save aside, so that the player can be told.
  static bool TakeUnreadableSaveNotice();

  static Bytes ObjectToByteArray(const UserData& record);
  // Fills in what earlier versions did not store. Throws `std::runtime_error` when the bytes hold no record.
  static UserData ByteArrayToObject(const Bytes& bytes);

  // The values of a first launch.
  void InitializeData();
  // Grants what the stage has earned, and brings values that would crash or hang the game into range.
  void Repair();

  int GetTalentLevel(TalentType talent) const { return talentLevelList[talent]; }
  void AddTalentLevel(TalentType talent) { ++talentLevelList[talent]; }
  // Stops at the largest count.
  void AddGems(int amount);
  int GetCurrentCycleAdViewCount() const;

  bool operator==(const UserData&) const = default;

  static bool GetIsPolicyAgree();
  static void SetIsPolicyAgree(bool isAgree);
  static bool GetIsAgreeGDPR();
  static void SetIsAgreeGDPR(bool isAgree);
  static bool GetIsFistLaunch();
  static void SetIsFirstLaunch(bool isFirst);
  static bool GetIsPushOnOff();
  static void SetIsPushOnOff(bool isOn);
  static bool GetIsAutoSocialAuthenticate();
  static void SetIsAutoSocialAuthenticate(bool isOn);
  static bool GetIsReview();
  static void SetIsReview(bool isReview);
  static bool GetIsFirstGoldMode();
  static void SetIsFirstGoldMode(bool isPlayed);

  static bool GetIsOfflineTimeSaved();
  static void SetIsOfflineTimeSaved(bool isSaved);
  // Lies in the future until one is stored, so that nothing is earned.
  static DateTime GetOfflineTime();
  static void SetOfflineTime(DateTime date);
  // These two are the next moment at which the offer is available.
  static DateTime GetFreeGemAdTime();
  static void SetFreeGemAdTime(DateTime date);
  static DateTime GetFreeUpgradeTime();
  static void SetFreeUpgradeTime(DateTime date);

  static bool GetIsSpecialModeClear(ModeLevel level);
  static void SetIsSpecialModeClear(ModeLevel level, bool isClear);
  // -1 until a set has been drawn.
  static int GetSpecialModeAbilitySetIndex();
  static void SetSpecialModeAbilitySetIndex(int index);
  static DateTime GetSpecialModeRefreshDate();
  static void SetSpecialModeRefreshDate(DateTime date);
  static AbilityType GetSpecialModeAbility(int index);
  static void SetSpecialModeAbility(int index, AbilityType ability);

  int gold = 0;  // The balance of early records; loading moves it into unlimitGold.
  UnlimitInt unlimitGold;
  int gem = 0;
  int gear = 0;
  int currentStage = 0;  // The stage that the next run plays.
  PerUpgrade<int> upgradeLevel = {};
  PerTank<bool> isTankUnlocked = {};
  int selectedTankIndex = 0;
  int firstSubTankIndex = 0;
  int secondSubTankIndex = 0;
  bool isFirstSlotUnlock = false;
  bool isSecondSlotUnlock = false;
  float remainDoubleTime = 0;  // Seconds of gold boost.
  float remainTripleTime = 0;
  int adViewCount = 0;
  int adCycleIndex = 0;
  int specialModeClearCount = 0;
  int stageRewardCycleIndex = 0;
  int specialModeRewardCycleIndex = 0;
  ChestFlags isAdViewRewardGet = {};
  ChestFlags isStageRewardGet = {};
  ChestFlags isSpecialModeRewardGet = {};
  int firstGameOverStageIndex = 0;  // 0 until a run has been lost.
  PerTalent<int> talentLevelList = {};
  int rouletteCount = 0;  // Research rolls so far.
};

}  // namespace brakkon
