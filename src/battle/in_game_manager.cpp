/*
 * Carries a run from StartWave through its waves and back to the lobby in FinishGame. Each round
 * goes from an ability pick to ProcessNextWave, whose routine spawns the enemies and frees the
 * tank, and then to ProcessWaveFinish, which leads to a break or, from the boss wave on, to the
 * settlement. The phase decides which reports count, and the run id makes delayed callbacks of an
 * ended run do nothing.
 */
#include "battle/in_game_manager.h"

#include "arsenal/tank_controller.h"
#include "arsenal/tank_motor.h"
#include "arsenal/tank_weapon_controller.h"
#include "battle/enemy_manager.h"
#include "battle/in_game_gift_controller.h"
#include "data/android_back_button_manager.h"
#include "data/constants.h"
#include "data/user_config.h"
#include "data/user_data.h"
#include "platform/core/platform.h"
#include "platform/online/device.h"
#include "platform/storage/settings.h"
#include "screens/lobby/main_ui_controller.h"
#include "screens/popup_ui_controller.h"
#include "screens/run/ability_select_ui_controller.h"
#include "screens/run/game_hud_controller.h"
#include "screens/run/in_game_gift_ui_controller.h"
#include "screens/run/joypad_ui_controller.h"
#include "screens/run/pause_ui_controller.h"
#include "screens/run/special_ability_ui_controller.h"
#include "services/admob_manager.h"

namespace brakkon {
namespace {

using AngleState = InGameCameraController::AngleState;

constexpr int kReviewStage = 4;
constexpr int kFirstStarterAbilityStage = 4;
constexpr int kHalfwayWave = 5;
constexpr float kSpawnDelay = 0.5f;
constexpr float kWaveFinishDelay = 0.1f;
// Below this share of its hit points the gift roulette offers the tank a heal.
constexpr float kGiftHealThreshold = 0.7f;

void SetRootBackHandler(BoundMethod handler) {
  AndroidBackButtonManager::Instance->ClearBackButtonEvent();
  AndroidBackButtonManager::Instance->SetBackButtonEvent(handler);
}

void OpenStorePage() {
  const Platform& outside = Outside();
  // Every device that is not an iPhone gets the Android page.
  const bool isIPhone = outside.device->Kind() == PlatformKind::IPhone;
  outside.device->OpenUrl(isIPhone ? outside.settings->iosStorePageUrl : outside.settings->androidStorePageUrl);
}

}  // namespace

void InGameManager::Update() {
  adSkipTime += Time::Delta();
  if (IsExtraGoldWave) RunExtraGoldClock();
}

void InGameManager::MoveOn(RunPhase next) {
  // A callback that kept id 7 finds 8 here and no longer counts as current.
  run = RunId{static_cast<uint32_t>(run) + 1};
  phase = next;
  isSettled = false;
  creditedGold = UnlimitInt::Zero;
}

Action InGameManager::InThisRun(Action action) const {
  // The id is copied now, while the check is made when the callback is called.
  return [this, id = run, action = std::move(action)] {
    if (IsCurrent(id)) action();
  };
}

void InGameManager::StartWave(int stageIndex, int wave, bool isChallengeMode) {
  // Comes first, so that the callbacks made further down carry the id of the new run.
  MoveOn(RunPhase::BetweenWaves);
  PlayMusic(Music::Battle);
  SetRootBackHandler({this, &InGameManager::BackButtonEvent_Pause});
  InGameCameraController::Instance->SetAngleState(AngleState::InGame);
  HoldTank();
  GameHudController::Instance->SetStageUI();

  StageIndex = stageIndex;
  IsSpecialMode = isChallengeMode;
  // One before the wave to play, since ProcessNextWave adds one: wave 1 starts from 0 and a
  // challenge's wave 6 from 5.
  WaveIndex = wave - 1;
  UserData& user = *UserData::Instance;
  if (StageIndex == Constants::firstSubTankSlotStage) {
    user.isFirstSlotUnlock = true;
    UserData::SaveData();
  }
  OpenFirstScreen();

  // At most one bonus is set, and triple time goes before double time when both remain.
  IsTripleBonus = user.remainTripleTime > 0;
  IsDoubleBonus = !IsTripleBonus && user.remainDoubleTime > 0;
  ResetGiftRoll();
  TankController::Instance->SetReadySubTank();
}

void InGameManager::StartSpecialModeWave(ModeLevel modeLevel) {
  SpecialModeLevel = modeLevel;
  const int stage = UserData::Instance->currentStage + UserConfig::Instance->challengeModeStageOffset[modeLevel];
  // The offset can take the stage below 1: stage 2 with an offset of -3 would be -1 and is played
  // as 1.
  StartWave(std::max(stage, 1), kFirstChallengeWave, true);
  GameHudController::Instance->SetModeUI(modeLevel);
}

void InGameManager::OpenFirstScreen() {
  const Action openPick = InThisRun([this] { OpenAbilityPick(); });
  if (StageIndex == kReviewStage && !UserData::GetIsReview()) {
    // Marked before the dialog opens, so that it is shown once whichever button is chosen.
    UserData::SetIsReview(true);
    PopupUIController& dialog = *PopupUIController::Instance;
    dialog.SetOnUI("Popup_feedback_title", "Popup_feedback_txt", "Button_feedback", OpenStorePage)
        .SetNegativeButton("Button_later");
    dialog.OnClose = openPick;
  } else if (StageIndex >= kFirstStarterAbilityStage && isGameOverPrevPlay && WaveIndex == 0) {
    // Offered only at the start of a run from its first wave, after a lost one.
    SpecialAbilityUIController::Instance->SetOnUI(openPick);
  } else {
    openPick();
  }
}

void InGameManager::OpenAbilityPick(Action onClosed) {
  // The pick is for the coming wave, hence the added one. The HUD returns when the pick closes,
  // unless the run has ended by then.
  AbilitySelectUIController::Instance->SetOnUI(StageIndex, WaveIndex + 1, IsSpecialMode, InThisRun([onClosed] {
                                                 GameHudController::Instance->SetOnUI();
                                                 Call(onClosed);
                                               }));
}

void InGameManager::SetTankFree(bool isFree) {
  TankController::Instance->TankWeapon->SetIsFireEnable(isFree);
  TankController::Instance->TankMotor->SetIsMoveEnable(isFree);
}

void InGameManager::HoldTank() {
  SetTankFree(false);
  JoypadUIController::Instance->SetOnOffJoypadUI(false);
}

void InGameManager::ProcessNextWave() {
  // A late call from the lobby would otherwise raise WaveIndex, which is 0 there.
  if (!IsRunOn()) return;
  ++WaveIndex;
  GameHudController& hud = *GameHudController::Instance;
  hud.SetStageIndexUI(StageIndex);
  hud.SetWaveIndexUI(WaveIndex);
  if (WaveIndex == kBossWave) {
    PlayMusic(Music::Boss);
    hud.SetOnBossWarningUI();
  } else {
    hud.SetOnWaveUI(WaveIndex);
  }
  // Started after WaveIndex has been raised, because the routine remembers the wave it belongs to.
  // The joypad appears below at once, but the tank stays held until the routine frees it.
  StartRoutine(LaunchWave());
  TankController::Instance->Owner().SetPosition(kZero);
  JoypadUIController::Instance->SetOnOffJoypadUI(true);
}

Routine InGameManager::LaunchWave() {
  // Both the run and the wave must match: a routine begun for wave 3 gives up once the run has
  // ended or wave 4 has begun.
  const auto isStillDue = [this, id = run, wave = WaveIndex] { return IsCurrent(id) && WaveIndex == wave; };
  co_await Seconds(kSpawnDelay);
  if (!isStillDue()) co_return;
  // Set before the enemies are made, because ProcessWaveFinish ignores reports in any other phase.
  phase = RunPhase::Fighting;
  EnemyManager::Instance->GenerateEnemyWave(WaveIndex);

  // A boss can be beaten, or destroy the tank, before the tank is let go.
  co_await Seconds(EnemyController::kSummonTime);
  if (isStillDue() && phase == RunPhase::Fighting && !TankController::Instance->IsDie) SetTankFree(true);
}

void InGameManager::AddEliminateCount(int amount) {
  // Kills in the extra gold wave add neither to the stage's gold nor to its count.
  if (IsExtraGoldWave) return;
  EarnedGold += UnlimitInt(UserConfig::Instance->GetCubeGold(StageIndex));
  EliminateCount += amount;
}

void InGameManager::ProcessWaveFinish() {
  if (phase != RunPhase::Fighting || IsExtraGoldWave) return;
  // Two reports within the delay queue two calls; the first leaves the Fighting phase, so the
  // second returns at once in FinishWave.
  Invoke(kWaveFinishDelay, InThisRun([this] { FinishWave(); }));
}

void InGameManager::FinishWave() {
  // A destroyed tank's wave is finished by its revive, if at all.
  if (phase != RunPhase::Fighting || TankController::Instance->IsDie) return;
  phase = RunPhase::BetweenWaves;
  // Waves 1 to 9 lead to a break; wave 10 settles the run.
  if (WaveIndex < kBossWave) {
    TakeBreak();
  } else if (IsSpecialMode) {
    SettleChallengeClear();
  } else {
    SettleStageClear();
  }
}

void InGameManager::TakeBreak() {
  GameHudController::Instance->CloseUI();
  if (!IsSpecialMode && WaveIndex == kHalfwayWave) LogStageEvent(StageIndex, "5wave_clear");

  TankController& tank = *TankController::Instance;
  // Reads and clears the flag in one step, so that one gift box opens the roulette once.
  if (std::exchange(tank.IsInGameGiftGet, false)) {
    // With a maximum of 1000 the heal is offered at 699 but not at 700.
    const bool includeHeal = tank.CurrentHp < tank.MaxHp * kGiftHealThreshold;
    // The ability pick waits until the roulette is done, so the two screens come one after the
    // other.
    InGameGiftUIController::Instance->SetOnUI(StageIndex, includeHeal, InThisRun([this] { OpenAbilityPick(); }));
  } else {
    OpenAbilityPick();
  }
  HoldTank();
}

void InGameManager::FinishGame() {
  // First of all, so that neither closing the screens nor emptying the arena carries the run on.
  MoveOn(RunPhase::Lobby);
  WaveIndex = 0;
  SetRootBackHandler({this, &InGameManager::BackButtonEvent_Quit});
  InGameCameraController::Instance->SetAngleState(AngleState::Lobby);
  CloseRunScreens();

  // The enemies go before the tank is reset, since their leaving can start its buffs.
  EnemyManager::Instance->EnemyReset();
  TankController::Instance->ResetTankState(AngleState::Lobby);
  TankController::Instance->AbilityReset();
  SetSubTankPosToAngleState();
  // Passing false parks the box without the pickup sound.
  InGameGiftController::Instance->DisableGiftBox(false);

  EarnedGold = UnlimitInt::Zero;
  EliminateCount = 0;
  isEmergencyRepair = false;
  IsDoubleBonus = IsTripleBonus = false;
  ResetExtraGoldWave();

  PlayMusic(Music::Lobby);
  ChangeBackgroundIfDue();
  AnnounceUnlocks();
  ShowInterstitialIfDue();
}

void InGameManager::CloseRunScreens() {
  PauseUIController::Instance->ClearAbility();
  AbilitySelectUIController::Instance->CloseUI();
  GameHudController::Instance->CloseUI();
  // These three indicators are switched off one by one, in addition to closing the HUD.
  for (const AbilityType buff : {AbilityType::EscapeSystem, AbilityType::Rampage, AbilityType::Frenzy}) {
    GameHudController::Instance->SetOnOffAbilityUI(buff, false);
  }
  JoypadUIController::Instance->SetOnOffJoypadUI(false);
}

void InGameManager::ShowInterstitialIfDue() {
  // Time spent in runs counts as well, since Update adds to it in every phase. Reaching the limit
  // exactly is not yet enough.
  if (adSkipTime <= Constants::interstitialNoAdTime) return;
  // Restarts the wait before the request, whatever comes of it.
  adSkipTime = 0;
  AdmobManager::GetSharedInstance().ShowInterstitial();
}

void InGameManager::SetMainMenu() {
  MainUIController& lobby = *MainUIController::Instance;
  lobby.SetOnUI();
  lobby.RefreshFreeUpgradeUI();
  lobby.RefreshAdGiftNotiUI();
}

void InGameManager::BackButtonEvent_Pause() {
  PauseUIController::Instance->SetOnUI(StageIndex, WaveIndex, IsSpecialMode, EliminateCount);
}

}  // namespace brakkon
