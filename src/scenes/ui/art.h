#pragma once

#include <string>
#include <vector>

// The pictures of the game's things, each list in the order of their type's values.
namespace brakkon {

// AbilityType::Count has the empty name.
std::vector<std::string> AbilityArt();
std::vector<std::string> TankArt();
std::vector<std::string> TalentArt();

}  // namespace brakkon
