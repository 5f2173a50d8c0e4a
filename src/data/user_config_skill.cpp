#include "data/user_config_skill.h"

#include "platform/core/format.h"

namespace brakkon {
void UserConfig::GetTankSkillConfig() {
  const BalanceFile file("ConfigData/brakkon_skill.xml");

  for (const Leaf& leaf : kSkillLeaves) leaf.ReadInto(*this, file.Section(leaf.section));

  const auto size = file.Section("shot_big").Read<float>("size", kRise);
  bulletSize[1] = bulletSize[0] * size * 0.01f;
  bulletPhysicSize[1] = bulletPhysicSize[0] * size * 0.01f;

  // Both come off the time between shots while a frenzy runs, so together they must leave some of it.
  const float attackSpeedUp = (attackSpeedUpPer + frenzyAttackSpeedUpPer) * 100;
  if (attackSpeedUp >= kShare.most) {
    file.Refuse("frenzy/ratio", fmt::format("holds \"{}\", which with speed_attack/speed comes to {}, not below {}",
                                            file.Section("frenzy").TextOf("ratio"), attackSpeedUp, kShare.most));
  }
  if (plasmaSeperateCount != kPlasmaFragmentCount) {
    file.Refuse("shot_plasma/bomblet_unit",
                fmt::format("holds \"{}\", not {}", plasmaSeperateCount, kPlasmaFragmentCount));
  }
}

}  // namespace brakkon
