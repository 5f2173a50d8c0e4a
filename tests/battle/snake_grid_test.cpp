/*
 * Checks the boss grid's geometry and its two choices, the head's next step and the place of a new
 * part, by trying all combinations of tile and heading instead of samples.
 */
#include "battle/bosses/snake_grid.h"

#include <gtest/gtest.h>

#include <vector>

namespace brakkon {
namespace {

// Every tile with every heading.
std::vector<SnakeGrid::Step> AllSteps() {
  std::vector<SnakeGrid::Step> steps;
  for (int x = 0; x < SnakeGrid::TILE_X; ++x) {
    for (int z = 0; z < SnakeGrid::TILE_Z; ++z) {
      for (const Vec3& heading : {kRight, -kRight, kForward, -kForward}) steps.push_back({{x, z}, heading});
    }
  }
  return steps;
}

TEST(SnakeGrid, MeasuresFromTheCentreOfItsFirstTile) {
  // Tiles are 4 units wide, with x rising and z falling by index: tile {6, 5} lies at -12 + 24 and
  // 10 - 20. The origin is on the border of rows 2 and 3 and counts as row 2.
  EXPECT_EQ(SnakeGrid::CenterPos({0, 0}), Vec3(-12, 0, 10));
  EXPECT_EQ(SnakeGrid::CenterPos({6, 5}), Vec3(12, 0, -10));
  EXPECT_EQ(SnakeGrid::GetIndex(kZero), (SnakeGrid::TileIndex{3, 2}));
}

TEST(SnakeGrid, TheHeadReachesEveryTargetWithoutReversingOrLeaving) {
  for (const SnakeGrid::Step& start : AllSteps()) {
    for (const SnakeGrid::Step& target : AllSteps()) {
      SnakeGrid::Step head = start;
      int steps = 0;
      // The body runs before the test, so a head that starts on its target must leave and return,
      // also within 19 steps.
      do {
        const SnakeGrid::Step next = SnakeGrid::FindTarget(head, target.tile);
        ASSERT_TRUE(SnakeGrid::Contains(next.tile));
        ASSERT_NE(next.heading, -head.heading);
        ASSERT_LT(++steps, 20);
        head = next;
      } while (head.tile != target.tile);
    }
  }
}

TEST(SnakeGrid, ANewPartIsNextToItsParentAndOnTheGridWhateverIsTaken) {
  SnakeGrid free, full;
  for (const SnakeGrid::Step& step : AllSteps()) full.Mark(step.tile, SnakeGrid::TileType::Boss);
  for (const SnakeGrid* grid : {&free, &full}) {
    for (const SnakeGrid::Step& parent : AllSteps()) {
      const SnakeGrid::Step part = grid->LocateChildren(parent);
      ASSERT_TRUE(SnakeGrid::Contains(part.tile));
      // The part's heading points at its parent, one tile of 4 units away.
      ASSERT_EQ(SnakeGrid::CenterPos(part.tile) + part.heading * 4.0f, SnakeGrid::CenterPos(parent.tile));
    }
  }
}

}  // namespace
}  // namespace brakkon
