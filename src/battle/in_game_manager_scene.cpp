// The run driver's care of the scene between runs: tanks, music, background, notices, leaving and coming back.

#include <limits>
#include <utility>

#include "arsenal/sub_tanks/sub_tank_controller.h"
#include "arsenal/tank_controller.h"
#include "battle/fx_manager.h"
#include "battle/in_game_manager.h"
#include "data/android_back_button_manager.h"
#include "data/audio_manager.h"
#include "data/constants.h"
#include "data/localization_parsing_manager.h"
#include "data/time_server.h"
#include "data/user_data.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "screens/lobby/main_ui_controller.h"
#include "screens/lobby/offline_gold_ui_controller.h"
#include "screens/lobby/tank_unlock_ui_controller.h"
#include "screens/popup_ui_controller.h"
#include "screens/run/ability_unlock_ui_controller.h"
#include "services/local_push_manager.h"
#include "services/more_games_ui_controller.h"

namespace brakkon {
namespace {

constexpr int kFrameRate = 60;
constexpr int kStagesPerBackground = 5;
constexpr float kOfflineCheckDelay = 0.5f;
constexpr float kNoticeDelay = 0.1f;
constexpr double kReminderDelay = 4 * DateTime::kSecondsPerHour;

void TakePose(Object& object, const Object& anchor) { object.SetPose(anchor.Position(), anchor.Rotation()); }

// Shows only the vehicles at these indices.
template <class Vehicle>
void ShowOnly(const std::vector<Vehicle*>& vehicles, int first, int second) {
  for (int i = 0; i < std::ssize(vehicles); ++i) vehicles[i]->Owner().SetActive(i == first || i == second);
}

// Clears the first flag that is set and gives its index.
template <size_t Size>
std::optional<size_t> TakeFirst(std::array<bool, Size>& flags) {
  const auto flag = std::ranges::find(flags, true);
  if (flag == flags.end()) return std::nullopt;
  *flag = false;
  return flag - flags.begin();
}

void ScheduleReminder() {
  if (!UserData::GetIsPushOnOff()) return;
  LogLine("Send Push Notification");
  LocalPushManager::SharedInstance().SendPushNotification(Localized("PUSH_title"), Localized("PUSH_text"),
                                                          kReminderDelay);
}

void StampOfflineTime(DateTime now) {
  UserData::SetIsOfflineTimeSaved(TimeServer::IsTrusted(now));
  if (TimeServer::IsTrusted(now)) UserData::SetOfflineTime(now);
}

int SecondsAway(DateTime since, DateTime now) {
  return static_cast<int>(std::clamp<double>(now - since, 0, std::numeric_limits<int>::max()));
}

}  // namespace

void InGameManager::Awake() {
  BecomeInstance();
  Engine::Current().targetFrameRate = kFrameRate;
  AndroidBackButtonManager::Instance->SetBackButtonEvent({this, &InGameManager::BackButtonEvent_Quit});
}

void InGameManager::Start() {
  const UserData& user = *UserData::Instance;
  SelectTank(user.selectedTankIndex);
  SelectSubTank(user.firstSubTankIndex, user.secondSubTankIndex);
  SetSubTankPosToAngleState();
  for (AudioSource* track : {mainBgm, battleBgm, bossBgm}) AudioManager::Instance->AddBgmAudioSource(track);
  PlayMusic(Music::Lobby);
  ShowBackground();
  AnnounceAbsence();
}

void InGameManager::PlayMusic(Music music) { AudioManager::Instance->PlayBgm(ToIndex(music)); }

void InGameManager::SelectTank(int index) {
  ShowOnly(tanks, index, index);
  if (index < 0) return;
  tanks.at(index)->SetMyTank();
  InGameCameraController::Instance->target = &tanks[index]->Owner();
}

void InGameManager::SelectSubTank(int subTankIndex0, int subTankIndex1) {
  ShowOnly(subTanks, subTankIndex0, subTankIndex1);
  const auto subTank = [this](int index) { return index < 0 ? nullptr : subTanks.at(index); };
  TankController::Instance->SetSubTank(subTank(subTankIndex0), subTank(subTankIndex1));
}

void InGameManager::SetSubTankPosToAngleState() {
  const TankController& tank = *TankController::Instance;
  if (tank.firstSubTank) TakePose(tank.firstSubTank->Owner(), *subTankDefaultAnchor[0]);
  if (tank.secondSubTank) TakePose(tank.secondSubTank->Owner(), *subTankDefaultAnchor[1]);
}

void InGameManager::SetTankPosToAngleState(InGameCameraController::AngleState angleState) {
  const Object& anchor = angleState == InGameCameraController::AngleState::Shop ? *shopTankAnchor : *defaultTankAnchor;
  for (TankController* tank : tanks) TakePose(tank->Owner(), anchor);
}

void InGameManager::ShowBackground() {
  const FxManager& fx = *FxManager::Instance;
  if (bgObj) {
    bgObj->SetActive(false);
    bgObj->Destroy();
  }
  bgObj = &Instantiate(fx.stagePrefab.at(fx.currentStageIndex), {.parent = bgAnchor});
}

void InGameManager::ChangeBackgroundIfDue() {
  FxManager& fx = *FxManager::Instance;
  const int count = static_cast<int>(fx.stagePrefab.size());
  if (isGameOverPrevPlay || UserData::Instance->currentStage % kStagesPerBackground != 0 || count < 2) return;
  fx.currentStageIndex = (fx.currentStageIndex + Random().Range(1, count)) % count;
  ShowBackground();
}

void InGameManager::AnnounceUnlocks() {
  using Kind = LobbyNotices::Kind;
  // Each takes its flag when it is due, unless a challenge's replay has begun by then: they wait for its end.
  const auto take = [this, id = run](auto& flags) -> std::optional<size_t> {
    if (!IsCurrent(id) || isGameOverPrevPlay) return std::nullopt;
    const auto taken = TakeFirst(flags);
    if (taken) UserData::SaveData();
    return taken;
  };
  LobbyNotices& notices = MainUIController::Instance->notices;
  notices.Announce(Kind::TankUnlock, {kNoticeDelay}, [this, take]() -> Action {
    const auto tank = take(IsTankStageUnlock);
    if (!tank) return {};
    return [type = Constants::stageUnlockTank[*tank]] { TankUnlockUIController::Instance->SetOnUI(type); };
  });
  notices.Announce(Kind::AbilityUnlock, {kNoticeDelay}, [this, take]() -> Action {
    const auto row = take(IsAbilityUnlock);
    if (!row) return {};
    return [stage = Constants::abilityUnlockStage[*row]] { AbilityUnlockUIController::Instance->SetOnUI(stage); };
  });
}

void InGameManager::OnApplicationPause(bool isPaused) {
  if (isPaused) {
    ScheduleReminder();
    // The one answer ends the absence that the game came back from, if it is not measured yet, and stamps this one.
    const DateTime now = TimeServer::GetGoogleDateTime();
    MeasureAbsence(now);
    StampOfflineTime(now);
  } else {
    AnnounceAbsence();
  }
}

void InGameManager::AnnounceAbsence() {
  // The stamp is read now, before another leave can stamp over it. The absence is measured when the check is due, in
  // real time since the pause screen holds game time, or at the next leave if that comes first; the popup that tells of
  // it waits for the lobby, also for the end of a run.
  unmeasuredSince = UserData::GetIsOfflineTimeSaved() ? std::optional(UserData::GetOfflineTime()) : std::nullopt;
  LobbyNotices& notices = MainUIController::Instance->notices;
  notices.Announce(LobbyNotices::Kind::OfflineEarnings, {kOfflineCheckDelay, /*isRealTime=*/true},
                   [this, comeback = ++comebacks]() -> Action {
                     // A check that a later coming back has overtaken leaves that one's stamp to its own check.
                     if (comeback == comebacks && unmeasuredSince) MeasureAbsence(TimeServer::GetGoogleDateTime());
                     if (!OfflineGoldUIController::Instance->HasUntold()) return {};
                     return [] { OfflineGoldUIController::Instance->ShowCredited(); };
                   });
}

void InGameManager::MeasureAbsence(DateTime now) {
  const std::optional<DateTime> since = std::exchange(unmeasuredSince, std::nullopt);
  if (!since) return;
  // Without the trusted time it counts as no time away, and is used up all the same.
  OfflineGoldUIController::Instance->Credit(TimeServer::IsTrusted(now) ? SecondsAway(*since, now) : 0);
}

void InGameManager::BackButtonEvent_Quit() {
  PopupUIController::Instance
      ->SetOnUI("Popup_Quit_title", "Popup_Quit_text", "Button_Yes", [] { Engine::Current().Quit(); })
      .SetNegativeButton("Button_No");
  if (!MoreGamesUIController::HasServer()) return;
  PopupUIController::Instance->SetThirdButton("Button_Moregames",
                                              [] { MoreGamesUIController::Instance->SetOnMoreGames(); });
}

}  // namespace brakkon
