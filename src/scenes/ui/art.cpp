/*
 * Lists art names for abilities, tanks and talents, where a picture's position is its meaning.
 * Each call builds a new vector, and InFolder puts the folder in front of the names.
 */
#include "scenes/ui/art.h"

namespace brakkon {
namespace {

std::vector<std::string> InFolder(const std::string& folder, std::vector<std::string> names) {
  for (std::string& name : names) {
    // "heal" becomes "abilities/heal", while an empty name stays empty instead of turning into a
    // bare folder path.
    if (!name.empty()) name = folder + "/" + name;
  }
  return names;
}

}  // namespace

// The empty name holds index 27, so "swarm_missile" is at 28. Removing it would shift every later
// picture by one.
std::vector<std::string> AbilityArt() {
  // clang-format off
  return InFolder("abilities", {
      "multi_shot", "double_shot", "side_shot", "back_shot", "furry", "piercing_shot", "attack_up", "critical",
      "attack_speed_up", "heal", "speed_up", "big_size_bullet", "mine", "minigun_drone", "radiation_bullet_drone",
      "shield", "lightning_shield", "shuriken", "revolve_shuriken", "bouncing_shuriken", "guardian_turret",
      "escape_system", "frenzy", "rampage", "flame_nova", "icicle", "thunder_storm",
      "",
      "swarm_missile", "electrick_shock", "plasma_bomb", "photolytic_laser", "scavenger_drone", "shock_wave", "bombard",
      "energy_cannon", "blaze", "path_of_frost"});
  // clang-format on
}

std::vector<std::string> TankArt() {
  return InFolder("tanks", {"destroyer", "destroyer_mk2", "gatling", "gatling_mk2", "mammoth", "mammoth_mk2", "tesla",
                            "plasma", "photon_cruiser", "sonic", "battle_ship", "blaze_tank", "frost"});
}

std::vector<std::string> TalentArt() {
  return InFolder("talents", {"recycle", "giant_killer", "self_repair", "bargain_sale", "reinforce_bullet",
                              "reinforce_armour", "reinforce_drone", "reinforce_shield", "reinforce_buff_system",
                              "multi_shuriken", "upgrade_invincibility", "earthquake_tank"});
}

}  // namespace brakkon
