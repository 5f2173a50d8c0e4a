/*
 * Moves a snake over a grid in tweened steps of one tile. Step starts a move whenever none is
 * running; its end, in FinishStep, updates the head's tile, eats the target if reached and lays
 * out a new one. Body parts are pooled cubes, each moving to the tile that the one in front held.
 * The life number stored with each cube tells whether it is still the snake's, and is checked
 * before a cube is returned or freed.
 */
#include "battle/bosses/snake_boss_controller.h"

#include "arsenal/tank_controller.h"
#include "battle/enemy_manager.h"
#include "battle/in_game_manager.h"
#include "data/boss_config.h"
#include "platform/core/random.h"
#include "platform/core/tween.h"

namespace brakkon {
namespace {

using TileType = SnakeGrid::TileType;

constexpr float kFirstStepTime = 1.5f;
constexpr float kStepTime = 0.5f;
constexpr int kStartingTiers[] = {4, 4, 3, 3};
// Of the target, and of the part that it becomes.
constexpr int kFoodTier = 2;
// The part next to the head has this share of the head's hit points.
constexpr float kNeckHpShare = 0.25f;
constexpr float kSpeedPerMeal = 0.5f;
// Freed parts move like the cubes of this wave.
constexpr int kFreedCubeWave = 7;

}  // namespace

SnakeBossController::SnakeBossController()
    : BossBase({.achievementId = &Settings::snakeAchievementId, .damageFactor = &UserConfig::bossDmgMgnB}) {}

void SnakeBossController::PrepareEntrance(EnemyInfo& info) {
  headTile = SnakeGrid::RandomRimTile();
  info.startPos = SnakeGrid::CenterPos(headTile);
  // Two even draws, one for the axis and one for the sign, make the four headings equally likely.
  // One that points off the grid does no harm, as the first step turns away from it.
  const Vec3 axis = Random().Chance(0.5f) ? kRight : kForward;
  info.direction = Random().Chance(0.5f) ? axis : -axis;
}

void SnakeBossController::OnSummoned(const EnemyInfo& /*info*/) {
  next = {headTile, Direction};
  // Posing as a step in progress holds the snake still until the Invoke clears the flag after 1.5
  // seconds.
  isTween = true;
  Invoke(kFirstStepTime, [this] { StartIsTween(); });

  // The head and the tank must be marked before the body is laid out, or a part could be placed on
  // them.
  grid.TileTypeReset();
  grid.Mark(headTile, TileType::Boss);
  MarkTank();
  CreateChildren();
  RandomTarget();
}

void SnakeBossController::OnReturned() {
  RemoveTarget();
  // Cancelled so that FinishStep cannot run for a boss that has gone and lay out another target.
  Tween(Owner()).Cancel();
  FreeBodyFrom(0);
}

SnakeBossController::HeldCube SnakeBossController::TakeCube(const EnemyInfo& info) const {
  EnemyController* cube = EnemyManager::Instance->CreateMonster(info);
  cube->SetIsEnabled(true);
  // The cube must not roam by itself, since the tweens of StartStep move it.
  cube->IsMove = false;
  return {cube, cube->Life()};
}

void SnakeBossController::AddPart(SnakeGrid::Step place, EnemyInfo info) {
  info.splitPer = splitPercentage;
  // An empty list means that this part becomes the neck: with a maxHp of 1000 it gets 250, while
  // later parts get stageMaxHp.
  info.hp = children.empty() ? maxHp * kNeckHpShare : stageMaxHp;
  info.startPos = SnakeGrid::CenterPos(place.tile);
  info.direction = place.heading;
  children.push_back({TakeCube(info), place.tile, place.tile});
}

void SnakeBossController::CreateChildren() {
  SnakeGrid::Step place = next;
  for (int tier : kStartingTiers) {
    place = grid.LocateChildren(place);
    AddPart(place, {.tier = tier, .isSummonFx = true});
  }
}

void SnakeBossController::CreateTargetChild() {
  if (children.empty()) {
    AddPart(grid.LocateChildren(next), {.tier = kFoodTier, .speed = DefaultMoveSpeed});
  } else {
    const SnakeChild& tail = children.back();
    // Uses the tail's next tile, not its current one: the head's move may complete before the
    // tail's callback has updated current.
    AddPart(grid.LocateChildren({tail.next, tail.part.cube->Direction}), {.tier = kFoodTier});
  }
}

void SnakeBossController::MarkTank() {
  grid.Mark(SnakeGrid::GetIndex(TankController::Instance->CurrentPosition), TileType::Tank);
}

void SnakeBossController::RandomTarget() {
  // Only forgets the old target. If no tile is free, target stays empty, the head keeps making for
  // the old targetTile, and FinishStep tries again after the next step.
  target = {};
  grid.TileTypeReset();
  grid.Mark(headTile, TileType::Boss);
  for (const SnakeChild& child : children) grid.Mark(child.current, TileType::Boss);
  MarkTank();

  if (const auto tile = grid.GetEmptyTile()) {
    targetTile = *tile;
    target = TakeCube({.splitPer = splitPercentage,
                       .hp = stageMaxHp,
                       .tier = kFoodTier,
                       .startPos = SnakeGrid::CenterPos(targetTile),
                       .speed = BossWaveCubeSpeed(),
                       .isSummonFx = true});
    grid.Mark(targetTile, TileType::Target);
  }
  invincibilityTime = kGuardTime;
}

void SnakeBossController::RemoveTarget() {
  const HeldCube removed = std::exchange(target, {});
  // A cube that was killed may already serve elsewhere under a new life, so only a living one is
  // returned.
  if (removed.IsAlive()) removed.cube->ReturnEnemy();
}

void SnakeBossController::Step() {
  if (!IsEnabled) return;
  if (invincibilityTime >= 0) invincibilityTime -= Time::Delta();
  CountDownParalysis();
  // Comes before StartStep, so that no dead part is given a move and no living one follows it.
  CutAtDeadPart();
  if (!isTween && !HoldsStill()) StartStep();
}

// Only the head is held: the body finishes its step and waits.
void SnakeBossController::CountDownParalysis() {
  // A negative value means not paralyzed. The update that takes it below zero, say from 0.01 to
  // -0.01, resumes the head once.
  if (paralyzeDuration < 0) return;
  paralyzeDuration -= Time::Delta();
  if (paralyzeDuration >= 0) {
    Tween(Owner()).Pause();
  } else {
    Tween(Owner()).Resume();
    currentMoveSpeed = DefaultMoveSpeed;
  }
}

void SnakeBossController::StartStep() {
  isTween = true;
  next = SnakeGrid::FindTarget({headTile, Direction}, targetTile);
  Tween(Owner()).Move(SnakeGrid::CenterPos(next.tile), {.duration = kStepTime, .onComplete = [this] { FinishStep(); }});

  for (size_t i = 0; i < children.size(); ++i) {
    SnakeChild& child = children[i];
    // headTile and current change only when moves end, so this reads the places before the step.
    // With the head going from (3,2) to (4,2) and the neck at (2,2), the neck gets (3,2) and the
    // part behind it (2,2).
    child.next = i == 0 ? headTile : children[i - 1].current;
    child.part.cube->Direction = Direction;
    Tween(child.part.cube->Owner())
        .Move(SnakeGrid::CenterPos(child.next),
              {.duration = kStepTime, .onComplete = [this, i] { FinishPartStep(i); }});
  }
}

void SnakeBossController::FinishPartStep(size_t index) {
  // A move can outlast its entry, as when the list was emptied in mid-step.
  if (index < children.size()) children[index].current = children[index].next;
}

void SnakeBossController::FinishStep() {
  isTween = false;
  Direction = next.heading;
  headTile = next.tile;
  // Tests the pointer rather than IsAlive, so a target killed during the final step still counts
  // as a meal.
  if (target.cube && headTile == targetTile) Eat();
  if (!target.IsAlive()) RandomTarget();
}

void SnakeBossController::Eat() {
  RemoveTarget();
  if (std::ssize(children) < BossConfig::snake_maxChildNum) {
    // With the marks wiped, only the grid's edge limits where the new part goes.
    grid.TileTypeReset();
    CreateTargetChild();
  }
  // No step gets quicker: this is the speed of the cubes into which the body splits.
  if (DefaultMoveSpeed < BossConfig::snake_maxSpeed) {
    SetDefaultSpeed(DefaultMoveSpeed + kSpeedPerMeal);
    for (const SnakeChild& child : children) {
      if (child.part.IsAlive()) child.part.cube->SetDefaultSpeed(DefaultMoveSpeed);
    }
  }
  Call(onAttack);
}

void SnakeBossController::CutAtDeadPart() {
  const auto dead = std::ranges::find_if(children, [](const SnakeChild& child) { return !child.part.IsAlive(); });
  // If no part is dead, cut equals the size and nothing below has any effect. With part 2 of five
  // dead, parts 3 and 4 are freed, and 0 and 1 stay.
  const size_t cut = dead - children.begin();
  for (size_t i = cut; i < children.size(); ++i) {
    const HeldCube& part = children[i].part;
    // A different life means that the cube is in use elsewhere, and its tween is not the snake's
    // to cancel.
    if (part.cube->Life() == part.life) Tween(part.cube->Owner()).Cancel();
  }
  FreeBodyFrom(cut);
}

void SnakeBossController::FreeBodyFrom(size_t index) {
  while (children.size() > index) {
    const HeldCube part = children.back().part;
    children.pop_back();
    // Dead parts are only dropped from the list; the living ones go back to roaming as ordinary
    // cubes.
    if (!part.IsAlive()) continue;
    part.cube->SetDefaultSpeed(
        UserConfig::Instance->GetCubeMoveSpeed(InGameManager::Instance->StageIndex, kFreedCubeWave));
    part.cube->IsMove = true;
    part.cube->Direction = EnemyManager::RandomDirection();
  }
}

}  // namespace brakkon
