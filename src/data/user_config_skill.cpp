#include "data/user_config_skill.h"

#include "platform/core/format.h"

namespace brakkon {
void UserConfig::GetTankSkillConfig() {
  const BalanceFile file("ConfigData/brakkon_skill.xml");

  for (const Leaf& leaf : kSkillLeaves) leaf.ReadInto(*this, file.Section(leaf.section));

  const auto size = file.Section("shot_big").Read<float>("size", kRise);
  bulletSize[1] = bulletSize[0] * size * 0.01f;
  bulletPhysicSize[1] = bulletPhysicSize[0] * size * 0.01f;

  if (plasmaSeperateCount != kPlasmaFragmentCount) {
    file.Refuse("shot_plasma/bomblet_unit",
                fmt::format("holds \"{}\", not {}", plasmaSeperateCount, kPlasmaFragmentCount));
  }
}

}  // namespace brakkon
