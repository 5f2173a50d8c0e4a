/*
 * Creates every boss under one common parent, "Bosses", and enters it in the enemy manager's slot
 * for its type.
 */
#include "scenes/bosses/bosses.h"

#include "battle/enemy_manager.h"

namespace brakkon {

void BuildBosses(EnemyManager& enemies) {
  using enum EnemyManager::BossType;
  Object& lair = NewObject("Bosses");
  // BossLook builds mesh names from these object names, so no two bosses may have the same one.
  enemies.Boss(Chaser) = &BuildChaserBoss(lair.AddChild("ChaserBoss"));
  enemies.Boss(Dash) = &BuildDashBoss(lair.AddChild("DashBoss"));
  enemies.Boss(CubeShooter) = &BuildCubeShooterBoss(lair.AddChild("CubeShooterBoss"));
  enemies.Boss(Laser) = &BuildLaserBoss(lair.AddChild("LaserBoss"));
  enemies.Boss(DropTheCube) = &BuildDropTheCubeBoss(lair.AddChild("DropTheCubeBoss"));
  enemies.Boss(Tiny) = &BuildTinyBoss(lair.AddChild("TinyBoss"));
  enemies.Boss(Absorb) = &BuildAbsorbBoss(lair.AddChild("AbsorbBoss"));
  enemies.Boss(Snake) = &BuildSnakeBoss(lair.AddChild("SnakeBoss"));
  enemies.Boss(ExtraGold) = &BuildExtraGoldBoss(lair.AddChild("ExtraGoldBoss"));
}

}  // namespace brakkon
