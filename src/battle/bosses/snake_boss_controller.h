#pragma once

#include <vector>

#include "battle/bosses/boss_base.h"
#include "battle/bosses/snake_grid.h"

namespace brakkon {

// Walks a grid tile by tile towards a cube that it has laid out for itself, and grows by each one that it eats. Its
// body is made of ordinary cubes: killing one sets all those behind it free, and killing the head frees the rest.
class SnakeBossController : public BossBase {
 public:
  // A cube from the pool that the snake holds, for as long as it is the one that the snake took.
  struct HeldCube {
    EnemyController* cube = nullptr;
    int life = 0;

    bool IsAlive() const { return cube && cube->IsEnabled && cube->Life() == life; }
  };

  struct SnakeChild {
    HeldCube part;
    // The tile that it last reached, and the one that it is stepping into.
    SnakeGrid::TileIndex current;
    SnakeGrid::TileIndex next;
  };

  SnakeBossController();

  // From the neck to the tail.
  const std::vector<SnakeChild>& Body() const { return children; }
  const HeldCube& Target() const { return target; }
  // Of the step in progress.
  Vec3 Heading() const { return next.heading; }

 private:
  void PrepareEntrance(EnemyInfo& info) override;
  void OnSummoned(const EnemyInfo& info) override;
  void OnReturned() override;
  void StartIsTween() { isTween = false; }
  // Replaces the cubes' step: the head does not move by speed and shows no status tint. Each step of the grid is on
  // its way to a meal, which grows the body: the next begins as soon as the last has ended.
  void Step() override;

  HeldCube TakeCube(const EnemyInfo& info) const;
  void AddPart(SnakeGrid::Step place, EnemyInfo info);
  void CreateChildren();
  void CreateTargetChild();
  void MarkTank();
  void RandomTarget();
  void RemoveTarget();

  void CountDownParalysis();
  void StartStep();
  void FinishStep();
  void FinishPartStep(size_t index);
  void Eat();
  void CutAtDeadPart();
  void FreeBodyFrom(size_t index);

  SnakeGrid grid;
  std::vector<SnakeChild> children;
  HeldCube target;
  SnakeGrid::TileIndex targetTile;
  SnakeGrid::TileIndex headTile;
  SnakeGrid::Step next;
  // A step is in progress, or the first is not due yet.
  bool isTween = false;
};

}  // namespace brakkon
