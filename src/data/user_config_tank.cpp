/*
 * Fills the tank, cube, boss, talent and challenge fields of UserConfig from one parsed resource.
 * Table rows go through Leaf::ReadInto, while leaves with numbered or composed names are read by
 * loops. Fields are written as they are read, so a refusal midway leaves the earlier ones already
 * changed.
 */
#include "data/user_config_tank.h"

#include "platform/core/format.h"

namespace brakkon {
void UserConfig::GetTankConfig() {
  const BalanceFile file("ConfigData/brakkon_tank.xml");
  if (file.root.name != "brakkon") file.Refuse("brakkon", "is missing");

  for (const Leaf& leaf : kTankLeaves) leaf.ReadInto(*this, file.Section(leaf.section));

  // Keeps a reference to its element, so it must not outlive file.
  const BalanceSection waves = file.Section("stagewave");
  for (std::size_t i = 0; i < cubeCountToWave.size(); ++i) {
    // Leaf names count from 1: index 0 takes wave_pop_1.
    cubeCountToWave[i] = waves.Read<int>(fmt::format("wave_pop_{}", i + 1), kCubesInAWave);
  }

  for (const Leaf& leaf : kBossLeaves) leaf.ReadInto(*this, file.Section(leaf.section));

  const BalanceSection research = file.Section("research");
  for (int talent = 0; talent < kTalentCount; ++talent) {
    technologyMaxLevel[talent] = research.Read<int>(fmt::format("Research{}_max", talent), kTalentLevels);
    // The buff talent's chance does not grow with its level, so it has a value even with only one.
    const bool hasValue = technologyMaxLevel[talent] > 1 || talent == ToIndex(TalentType::ReinforceBuffSystem);
    if (!hasValue) {
      // The upgrade leaf is not read here, so it may be absent.
      technologyUpgradeValue[talent] = 0;
      continue;
    }
    const std::string leaf = fmt::format("Research{}_upgrade", talent);
    const TalentValue& kind = TalentValueOf(static_cast<TalentType>(talent));
    const float value = technologyUpgradeValue[talent] = research.Read<float>(leaf, kind.perLevel);
    const float total = value * static_cast<float>(technologyMaxLevel[talent]);
    // Both sides are percentages as written: 5 over 20 levels makes 100 and passes, 5 over 21
    // makes 105 and is refused.
    if (kind.isShareInAll && total > kShare.most) {
      research.Reject(leaf, fmt::format("holds \"{}\", which comes to {} over {} levels, more than {}",
                                        research.TextOf(leaf), total, technologyMaxLevel[talent], kShare.most));
    }
  }

  // A field for all three levels, then the next field.
  const BalanceSection challenge = file.Section("challenge_mod");
  // Leaf names start with the level's text key, so changing a key means renaming leaves in the
  // resource.
  const auto readLevels = [&](PerModeLevel<int>& field, std::string_view suffix, LeafBounds range) {
    for (ModeLevel level : {ModeLevel::Easy, ModeLevel::Normal, ModeLevel::Hard}) {
      field[level] = challenge.Read<int>(fmt::format("{}{}", ModeLevelTextKey(level), suffix), range);
    }
  };
  readLevels(challengeModeStageOffset, "_stage", kChallengeReach);
  readLevels(challengeModeSkillCount, "_skill", kChallengeAbilities);
  readLevels(challengeModeReward, "_reward", kGears);
}

}  // namespace brakkon
