/*
 * Converts between tiles and arena positions, steers the snake's head and finds places for its
 * target and new parts. Steering is static and looks only at the head and the target; GetEmptyTile
 * and LocateChildren rely on the marks, so the caller must reset and mark the grid first. With the
 * present sizes it has 7 columns and 6 rows.
 */
#include "battle/bosses/snake_grid.h"

#include <vector>

#include "platform/core/random.h"

namespace brakkon {
namespace {

using TileIndex = SnakeGrid::TileIndex;

constexpr Vec3 kLeft{-1, 0, 0};
constexpr Vec3 kBack{0, 0, -1};

TileIndex Neighbour(TileIndex index, Vec3 heading) {
  // Rows grow towards -z, hence the minus. The heading must be a unit vector along an axis, as the
  // casts would cut a diagonal's 0.7 to 0.
  return {index.index_x + static_cast<int>(heading.x), index.index_z - static_cast<int>(heading.z)};
}

Vec3 NextHeading(SnakeGrid::Step head, TileIndex target) {
  // Goes straight on while the target lies ahead, and otherwise turns towards its side. Heading
  // right at (5,2) for (2,2), it goes up to (5,1), left to (2,1), then down to (2,2). The edge
  // tests matter when the target is directly behind and neither side is nearer.
  if (glm::dot(SnakeGrid::CenterPos(target) - SnakeGrid::CenterPos(head.tile), head.heading) > 0) return head.heading;
  const auto [x, z] = head.tile;
  if (head.heading.x != 0) return z >= target.index_z && z != 0 ? kForward : kBack;
  return target.index_x < x || x == SnakeGrid::TILE_X - 1 ? kLeft : kRight;
}

}  // namespace

bool SnakeGrid::Contains(TileIndex index) {
  return index.index_x >= 0 && index.index_x < TILE_X && index.index_z >= 0 && index.index_z < TILE_Z;
}

Vec3 SnakeGrid::CenterPos(TileIndex index) {
  // Tile (0,0) is centred on x -12, z 10, and tile (6,5) on x 12, z -10.
  return {(index.index_x + 0.5f) * TILE_SIZE - POS_X, 0, POS_Z - (index.index_z + 0.5f) * TILE_SIZE};
}

TileIndex SnakeGrid::GetIndex(Vec3 pos) {
  const Vec3 offset = glm::abs(pos - CenterPos({0, 0}));
  // At x = -9 the offset is 3, which gives column 0, although column 1 spans -10 to -6.
  return {static_cast<int>(offset.x) / TILE_SIZE, static_cast<int>(offset.z) / TILE_SIZE};
}

TileIndex SnakeGrid::RandomRimTile() {
  const auto firstOrLast = [](int count) { return Random().Chance(0.5f) ? 0 : count - 1; };
  if (Random().Chance(0.5f)) return {firstOrLast(TILE_X), Random().Range(0, TILE_Z)};
  return {Random().Range(0, TILE_X), firstOrLast(TILE_Z)};
}

SnakeGrid::Step SnakeGrid::FindTarget(Step head, TileIndex target) {
  const Vec3 heading = NextHeading(head, target);
  return {Neighbour(head.tile, heading), heading};
}

void SnakeGrid::TileTypeReset() {
  for (auto& column : tile) column.fill(TileType::None);
}

void SnakeGrid::Mark(TileIndex index, TileType type) {
  if (Contains(index)) tile[index.index_x][index.index_z] = type;
}

std::optional<TileIndex> SnakeGrid::GetEmptyTile() const {
  std::vector<TileIndex> empty;
  for (int x = 0; x < TILE_X; ++x) {
    for (int z = 0; z < TILE_Z; ++z) {
      if (IsFree({x, z})) empty.push_back({x, z});
    }
  }
  if (empty.empty()) return std::nullopt;
  return Random().Pick(empty);
}

SnakeGrid::Step SnakeGrid::LocateChildren(Step parent) const {
  // Steps back from the parent against the heading, so that following the heading leads into the
  // parent's tile.
  const auto arrivingBy = [&](Vec3 heading) { return Step{Neighbour(parent.tile, -heading), heading}; };
  const Step behind = arrivingBy(parent.heading);
  if (IsFree(behind.tile)) return behind;

  const Vec3 across = parent.heading.x == 0 ? kRight : kBack;
  const Step nearSide = arrivingBy(across);
  const Step farSide = arrivingBy(-across);
  // The far side is taken even when marked, as long as it is on the grid. From (0,3) heading
  // right, the tile behind is outside, so the part goes to (0,2), or to (0,4) if that is taken.
  return IsFree(nearSide.tile) || !Contains(farSide.tile) ? nearSide : farSide;
}

}  // namespace brakkon
