#pragma once

#include <array>
#include <optional>

#include "platform/core/math.h"

namespace brakkon {

// The coarse grid over the arena on which the snake walks. Columns count towards +x and rows towards -z.
class SnakeGrid {
 public:
  enum class TileType { Target, Boss, Tank, None };

  struct TileIndex {
    int index_x = 0;
    int index_z = 0;

    bool operator==(const TileIndex&) const = default;
  };

  // A tile, and the heading, along an axis, with which it is entered or left.
  struct Step {
    TileIndex tile;
    Vec3 heading = kZero;
  };

  static constexpr int TILE_SIZE = 4;
  // Half the grid's width and depth.
  static constexpr float POS_X = 14;
  static constexpr float POS_Z = 12;
  static constexpr int TILE_X = static_cast<int>(POS_X * 2) / TILE_SIZE;
  static constexpr int TILE_Z = static_cast<int>(POS_Z * 2) / TILE_SIZE;

  static bool Contains(TileIndex index);
  static Vec3 CenterPos(TileIndex index);
  // Measured from the centre of the first tile, so it may name a neighbour of the tile that holds `pos`.
  static TileIndex GetIndex(Vec3 pos);
  static TileIndex RandomRimTile();
  // The head's greedy step towards `target`. It never reverses and never leaves the grid, but avoids nothing.
  static Step FindTarget(Step head, TileIndex target);

  SnakeGrid() { TileTypeReset(); }

  void TileTypeReset();
  // Ignores a tile outside the grid.
  void Mark(TileIndex index, TileType type);
  // A random free tile.
  std::optional<TileIndex> GetEmptyTile() const;
  // Where a new part goes, heading for `parent`: straight behind it if that tile is free, else to one side.
  Step LocateChildren(Step parent) const;

 private:
  bool IsFree(TileIndex index) const { return Contains(index) && tile[index.index_x][index.index_z] == TileType::None; }

  std::array<std::array<TileType, TILE_Z>, TILE_X> tile;
};

}  // namespace brakkon
