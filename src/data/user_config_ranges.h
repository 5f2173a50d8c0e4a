#pragma once

#include <limits>

#include "data/user_config_reader.h"

namespace brakkon {

// The values that each kind of balance number may take. They follow what each number means. The upper bounds lie far
// beyond any balance, yet low enough that every formula stays finite and quick up to the last stage that a record can
// hold.

// A step every that many levels or stages: the formulas divide by it.
inline constexpr LeafBounds kEvery = {1, std::numeric_limits<int>::max()};
// Hit points, damage, gold and prices, at the first level or stage or added by each one.
inline constexpr LeafBounds kAmount = {0, 1e9};
// "_mgn" factors and the like.
inline constexpr LeafBounds kFactor = {0, 1e4};
// A percentage of a whole: what a stage carries of the one before, a chance, a share of speed kept or of time taken
// off. A wave's rise in hit points is held to it too, so that ten waves grow a cube at most a thousandfold.
inline constexpr LeafBounds kShare = {0, 100};
// A percentage that adds to something or scales it, up to a hundredfold.
inline constexpr LeafBounds kRise = {0, 1e4};
// What an extra barrel or a fragment adds to the bullet's own 100 %: it may take all of it away.
inline constexpr LeafBounds kBarrelBonus = {-100, 1e4};
// Units a second; the arena is 30 wide, and the fastest body of the shipped balance, a charging boss, makes 14.
inline constexpr LeafBounds kSpeed = {0, 100};
inline constexpr LeafBounds kSeconds = {0, 3600};
// Tier-1 cubes side by side fill the 30 by 24 arena with 720.
inline constexpr LeafBounds kCubesInAWave = {0, 720};
// An hour of income is added up cube by cube.
inline constexpr LeafBounds kCubesAnHour = {0, 100'000};
// Shots between two uses, enemies passed or bounced to, a magazine.
inline constexpr LeafBounds kShots = {0, 10'000};
// Drones that a tank carries; each is built with the tank.
inline constexpr LeafBounds kHelpers = {0, 16};
inline constexpr LeafBounds kTalentLevels = {0, 100};
// Stages from the saved one; a challenge is never played below stage 1.
inline constexpr LeafBounds kChallengeReach = {-1000, 1000};
// The challenge screen shows six starting abilities.
inline constexpr LeafBounds kChallengeAbilities = {0, 6};
inline constexpr LeafBounds kGears = {0, 1'000'000};

}  // namespace brakkon
