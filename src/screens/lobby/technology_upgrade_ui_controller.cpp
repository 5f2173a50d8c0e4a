/*
 * Sells talent levels by lot: gears pay for a roll among the talents that are below their maximum.
 * StartRoll draws the winner before the animation begins and hands Grant and RefreshUI to the roll
 * as callbacks. Grant takes the payment, raises the level, saves locally and then to the cloud,
 * and refreshes the other screens. RefreshUI shows one of three states: rolling, all complete, or
 * on offer.
 */
#include "screens/lobby/technology_upgrade_ui_controller.h"

#include <algorithm>
#include <stdexcept>

#include "data/constants.h"
#include "data/user_config.h"
#include "data/user_data.h"
#include "platform/core/format.h"
#include "platform/core/random.h"
#include "platform/ui/canvas_particles.h"
#include "platform/ui/text.h"
#include "screens/gold_and_gem_ui_controller.h"
#include "screens/lobby/main_ui_controller.h"
#include "screens/lobby/talent_info_ui_controller.h"
#include "screens/slot_machine_roll.h"
#include "services/platform_cloud_save.h"

namespace brakkon {
namespace {

bool IsAtMaximum(TalentType talent) {
  return UserData::Instance->GetTalentLevel(talent) >= UserConfig::Instance->technologyMaxLevel[talent];
}

// The player did not ask for this save, so it must never cost them a record that has come further.
void BackUpToCloud() {
  // The stage is copied now, so the comparison holds to the record being uploaded even if the
  // player's own changes meanwhile. An equal stage may be replaced.
  const auto mayReplace = [stage = UserData::Instance->currentStage](const Bytes& snapshot) {
    try {
      return UserData::ByteArrayToObject(snapshot).currentStage <= stage;
    } catch (const std::runtime_error&) {
      // A snapshot that can't be read is left in place.
      return false;
    }
  };
  PlatformCloudSave::Instance().SaveSilently(Constants::iCloudSaveDataKey,
                                             UserData::ObjectToByteArray(*UserData::Instance), mayReplace);
}

}  // namespace

int TechnologyUpgradeUIController::Price() {
  // The price follows the number of rolls so far, less one gear per level of Recycle: 5 gears at
  // level 2 become 3. It never falls below zero.
  const int price = Constants::GetTechnologyRequiredGearCount(UserData::Instance->rouletteCount) -
                    UserConfig::Instance->GetTalentLevel(TalentType::Recycle);
  return std::max(price, 0);
}

std::vector<TalentType> TechnologyUpgradeUIController::OpenTalents() {
  std::vector<TalentType> open;
  for (int index = 0; index < kTalentCount; ++index) {
    if (const auto talent = static_cast<TalentType>(index); !IsAtMaximum(talent)) open.push_back(talent);
  }
  return open;
}

void TechnologyUpgradeUIController::BindButtons() {
  for (int index = 0; index < kTalentCount; ++index) {
    OnClick(talentButton[index],
            [index] { TalentInfoUIController::Instance->SetOnUI(static_cast<TalentType>(index)); });
  }
  OnClick(upgradeButton, [this] { StartRoll(); });
}

void TechnologyUpgradeUIController::SetOnUI() {
  Open();
  RefreshUI();
}

void TechnologyUpgradeUIController::RefreshUI() {
  const UserData& record = *UserData::Instance;
  for (int index = 0; index < kTalentCount; ++index) {
    const auto talent = static_cast<TalentType>(index);
    levelText[talent]->text = fmt::format("{}/{}", UserConfig::Instance->GetTalentLevel(talent),
                                          UserConfig::Instance->technologyMaxLevel[talent]);
    levelText[talent]->color = levelTextColor[IsAtMaximum(talent)];
  }
  for (Text* text : requiredGearText) text->text = fmt::format("x{}", Price());

  const bool isRolling = roll->IsRolling();
  // A running roll hides the complete state, even if its grant has just filled the last talent.
  const bool isComplete = !isRolling && OpenTalents().empty();
  const bool isOffered = !isRolling && !isComplete;
  SetShown(upgradeButton, isOffered && record.gear >= Price());
  SetShown(notEnoughButton, isOffered && record.gear < Price());
  rollingUI->SetActive(isRolling);
  completeUI->SetActive(isComplete);
  SetShown(closeButton, !isRolling);
  if (!isRolling) SetShown(roll->selectedImage, false);
}

Vec2 TechnologyUpgradeUIController::PlaceOf(TalentType talent) const {
  return Vec2(talentButton[talent]->Owner().LocalPosition());
}

void TechnologyUpgradeUIController::StartRoll() {
  const std::vector<TalentType> open = OpenTalents();
  if (roll->IsRolling() || open.empty()) return;
  SlotMachineRoll::Plan plan;
  // The slots keep the order of the open talents, so the winner's index fits both lists.
  for (TalentType talent : open) plan.slots.push_back(PlaceOf(talent));
  plan.winner = Random().Range(0, static_cast<int>(open.size()));
  // The talent is copied into the callback, as both the list and the plan may be gone when it
  // runs.
  plan.grant = [this, talent = open[plan.winner]] { Grant(talent); };
  plan.finish = [this] { RefreshUI(); };
  roll->Roll(std::move(plan));
  // Called after Roll, so that the buttons give way to the rolling display.
  RefreshUI();
}

void TechnologyUpgradeUIController::Grant(TalentType talent) {
  UserData& record = *UserData::Instance;
  // A record loaded from the cloud may have replaced the one that the roll began with.
  if (record.gear < Price() || IsAtMaximum(talent)) return;
  // Price depends on rouletteCount and on the level of Recycle, so the payment must come before
  // either is raised; otherwise this roll would be charged at the next one's price.
  record.gear -= Price();
  ++record.rouletteCount;
  record.AddTalentLevel(talent);
  // The tank comes with the talent; the record's flag is what makes the showroom treat it as
  // unlocked.
  if (talent == TalentType::EarthquakeTank) record.isTankUnlocked[TankType::Sonic] = true;
  UserData::SaveData();
  BackUpToCloud();

  GoldAndGemUIController::Instance->SetGearUI(record.gear);
  MainUIController::Instance->RefreshTechnologyNotiUI();
  // The lobby's prices may just have fallen.
  MainUIController::Instance->RefreshUpgradeButtonUI();
  grantFx->SetPosition(PlaceOf(talent));
  grantFx->Play();
}

}  // namespace brakkon
