#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "battle/in_game_camera_controller.h"
#include "data/date_time.h"
#include "data/game_types.h"
#include "data/unlimit_int.h"
#include "platform/core/component.h"

namespace brakkon {

class AudioSource;
class SubTankController;
class TankController;

// Names one run, or one stay in the lobby between two runs. Whatever answers late (an ad, a roll, a timer) keeps the
// id from when it began and asks InGameManager::IsCurrent before it acts on the run.
enum class RunId : uint32_t {};

// Drives one run at a time and owns its state. It has no loop of its own: a run advances through the callbacks of
// screens, short timed routines, and word from the enemy pool (the wave is empty) and the tank (it is destroyed).
class InGameManager : public Component, public Singleton<InGameManager> {
 public:
  static constexpr int kBossWave = 10;
  static constexpr int kExtraGoldWave = 11;
  static constexpr int kFirstChallengeWave = 6;
  // Half-extents of the arena along x and z.
  static constexpr float kMapWidth = 15;
  static constexpr float kMapHeight = 12;

  Object* defaultTankAnchor = nullptr;
  Object* shopTankAnchor = nullptr;
  std::array<Object*, 2> subTankDefaultAnchor{};
  // One of each for every tank type, in the order of the types.
  std::vector<TankController*> tanks;
  std::vector<SubTankController*> subTanks;
  Object* bgAnchor = nullptr;
  AudioSource* mainBgm = nullptr;
  AudioSource* battleBgm = nullptr;
  AudioSource* bossBgm = nullptr;

  int StageIndex = 0;
  // 0 in the lobby; in a run the wave being fought, or the one before the next pick.
  int WaveIndex = 0;
  UnlimitInt EarnedGold;
  int EliminateCount = 0;
  float MapWidth = kMapWidth;
  float MapHeight = kMapHeight;
  // Seconds since the last ad, in the lobby as well.
  float adSkipTime = 0;
  bool IsDoubleBonus = false;
  bool IsTripleBonus = false;
  bool IsSpecialMode = false;
  ModeLevel SpecialModeLevel = ModeLevel::Easy;
  bool IsExtraGoldWave = false;
  float ExtraGoldWaveTime = -1;

  // Changes whenever a run starts or ends.
  RunId CurrentRun() const { return run; }
  bool IsCurrent(RunId id) const { return id == run; }
  // From StartWave until FinishGame.
  bool IsRunOn() const { return phase != RunPhase::Lobby; }
  // The run has been won or lost for good: only its result, or the extra gold wave, is left.
  bool IsRunSettled() const { return isSettled; }

  void StartWave(int stageIndex, int wave, bool isChallengeMode);
  void StartSpecialModeWave(ModeLevel modeLevel);
  void ProcessNextWave();
  void ProcessWaveFinish();
  void ProcessGameOver();
  void AddEliminateCount(int amount);
  void FinishGame();
  void SetMainMenu();

  void AddExtraGold();
  void AddExtraGear();
  // Rolls for the gift box where a cube has just died.
  void ProcessInGameGift(Vec3 pos);

  // A negative index shows none.
  void SelectTank(int index);
  void SelectSubTank(int subTankIndex0, int subTankIndex1);
  void SetSubTankPosToAngleState();
  void SetTankPosToAngleState(InGameCameraController::AngleState angleState);

  void BackButtonEvent_Pause();
  void BackButtonEvent_Quit();

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool isPaused) override;

 private:
  // Only a wave that is being fought can be finished, so it is finished once however often that is reported.
  enum class RunPhase { Lobby, BetweenWaves, Fighting };
  // In the order in which they are registered with the sound manager.
  enum class Music { Lobby, Battle, Boss };

  // Leaves behind all that is pending for the run, or the stay in the lobby, that has just ended.
  void MoveOn(RunPhase next);
  // A callback that does nothing once the present run has ended.
  Action InThisRun(Action action) const;
  void PlayMusic(Music music);
  void OpenFirstScreen();
  void OpenAbilityPick(Action onClosed = {});
  void SetTankFree(bool isFree);
  void HoldTank();
  Routine LaunchWave();
  void FinishWave();
  void TakeBreak();
  void CloseRunScreens();
  void ShowInterstitialIfDue();

  // Only the first stages are logged.
  static void LogStageEvent(int stage, std::string_view outcome);
  // What gold picked up in a stage is worth, before any boost.
  static UnlimitInt TotalGold(int stage, UnlimitInt units);
  int GoldMultiplier() const;
  void CreditRunGold(UnlimitInt runGold);
  void SettleStageClear();
  void SettleChallengeClear();
  bool RollExtraGoldWave() const;
  void UnlockStageRewards();
  // Loses at once if this run has had its offer, or else when the player declines.
  void OfferReviveOr(Action lose);
  void ShowGameOver(UnlimitInt runGold);
  void ShowChallengeFailure();

  Routine ExtraGoldModeStart();
  void RunExtraGoldClock();
  void FinishExtraGoldMode();
  Routine ShowExtraGoldResult(UnlimitInt runGold, UnlimitInt extraGold);
  void ResetExtraGoldWave();
  void ResetGiftRoll();

  void ShowBackground();
  void ChangeBackgroundIfDue();
  // The lobby's notices of what was earned while away, and of what the run that has just ended unlocked.
  void AnnounceAbsence();
  // Pays the absence that the game came back from, unless it has been measured already.
  void MeasureAbsence(DateTime now);
  void AnnounceUnlocks();

  RunId run{};
  RunPhase phase = RunPhase::Lobby;
  bool isSettled = false;
  Object* bgObj = nullptr;
  // The revive has been offered in this run.
  bool isEmergencyRepair = false;
  // The last settled normal run was lost.
  bool isGameOverPrevPlay = false;
  // What this run has paid already: a destroyed tank is paid before its revive is offered.
  UnlimitInt creditedGold;
  // The stamp of the last absence, read on coming back and kept until it is measured; and which coming back that was.
  std::optional<DateTime> unmeasuredSince;
  int comebacks = 0;

  bool isInGameGift = false;
  int giftWaveIndex = 0;
  float giftPercent = 0;

  UnlimitInt extraWaveGold;
  int extraGear = 0;

  // Notices that wait for the end of a run.
  std::array<bool, 4> IsAbilityUnlock{};
  std::array<bool, 3> IsTankStageUnlock{};
};

}  // namespace brakkon
