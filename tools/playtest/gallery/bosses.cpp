/*
 * Photographs the bosses, each in a game of its own that ends before the next begins. Fight brings
 * the tank to a boss, stops its fire and waits until the boss is in view at a telling moment.
 * Where an attack has two pictures, both come from the same fight, and the second delay counts on
 * from the first shot. The gold boss is met through a plain Visit, because there the tank has to
 * shoot.
 */
#include "arsenal/tank_controller.h"
#include "arsenal/tank_weapon_controller.h"
#include "battle/bosses/dash_boss_controller.h"
#include "battle/bosses/laser_boss_controller.h"
#include "battle/bosses/snake_boss_controller.h"
#include "battle/in_game_manager.h"
#include "playtest/gallery/gallery.h"
#include "support/boss_fights.h"

namespace brakkon {
namespace {

using enum EnemyManager::BossType;

// A fight in which the tank holds its fire, so that the boss can be seen.
template <class Boss = BossBase>
class Fight {
 public:
  // The cast is unchecked, so Boss has to be the class that belongs to the type. Fire is held only
  // after MeetBoss, which leaves the tank its gun on the way there.
  Fight(const GallerySettings& gallery, EnemyManager::BossType type)
      : visit(gallery, RecordAt(StageOf(type))), boss(static_cast<Boss&>(MeetBoss(visit.player, type))) {
    visit.player.shoots = false;
  }

  // Plays until the boss is well in view and the condition holds, and then `delay` longer.
  void Shoot(const std::string& name, const std::function<bool()>& isMoment, double delay = 0) {
    visit.player.PlayUntil([&] { return IsInView() && isMoment(); }, 300);
    ShootAfter(name, delay);
  }

  void ShootAfter(const std::string& name, double delay) {
    PlayFor(visit.player, delay);
    visit.Shoot(name);
  }

  // Catches the boss 0.25 to 0.35 seconds before its attack. Without a pending attack the value is
  // 1, which is too far from 0.3 to match.
  void ShootWindUp(const std::string& name) {
    Shoot(name, [&] { return std::abs(boss.SecondsToAttack().value_or(1) - 0.3f) < 0.05f; });
  }

  // Declared before the boss, since the boss is found through this visit's player.
  Visit visit;
  Boss& boss;

 private:
  // Measured from the tank, and only once the boss has grown past a scale of 3. A boss 8 to the
  // side and 5 ahead is refused for its z.
  bool IsInView() const {
    const Vec3 at = boss.CurrentPosition - TankController::Instance->CurrentPosition;
    return boss.cubeModelTransform->LocalScale().x > 3 && std::abs(at.x) < 9 && at.z > -4 && at.z < 4.5f;
  }
};

void ShootDash(const GallerySettings& gallery) {
  Fight<DashBossController> fight(gallery, Dash);
  fight.ShootWindUp("dash_1_aiming");
  // The first shot comes about 0.3 seconds before the attack, so this one falls roughly 0.25
  // seconds into it.
  fight.ShootAfter("dash_2_charging", 0.55);
}

void ShootCubeShooter(const GallerySettings& gallery) {
  Fight fight(gallery, CubeShooter);
  fight.ShootWindUp("cube_shooter_1_charging");
  fight.ShootAfter("cube_shooter_2_volley", 1.35);
}

void ShootChaser(const GallerySettings& gallery) {
  Fight fight(gallery, Chaser);
  PlayFor(fight.visit.player, 3);
  fight.Shoot("chaser", [&] { return fight.boss.Direction.z < -0.3f; });
}

void ShootLaser(const GallerySettings& gallery) {
  Fight<LaserBossController> fight(gallery, Laser);
  fight.ShootWindUp("laser_1_warning");
  fight.ShootAfter("laser_2_firing", 0.7);
}

void ShootDropTheCube(const GallerySettings& gallery) {
  Fight fight(gallery, DropTheCube);
  fight.ShootWindUp("drop_the_cube_1_charging");
  fight.ShootAfter("drop_the_cube_2_meteors", 2.2);
}

void ShootTiny(const GallerySettings& gallery) {
  Fight fight(gallery, Tiny);
  PlayFor(fight.visit.player, 3);
  fight.Shoot("tiny_1_fresh", [] { return true; });
  // The tank doesn't fire, so 60 % of the hit points are taken off by hand.
  fight.boss.AddHp(-0.6f * fight.boss.MaxHp(), true, kRight);
  fight.Shoot("tiny_2_swollen", [&] { return Length(fight.boss.CurrentPosition) < 5; });
}

void ShootAbsorb(const GallerySettings& gallery) {
  Fight fight(gallery, Absorb);
  fight.ShootWindUp("absorb_1_calling");
  fight.ShootAfter("absorb_2_children", 4.6);
}

void ShootSnake(const GallerySettings& gallery) {
  Fight<SnakeBossController> fight(gallery, Snake);
  fight.Shoot(
      "snake", [&] { return fight.boss.Body().size() >= 5 && fight.boss.Heading().z < 0; }, 0.3);
}

void ShootGold(const GallerySettings& gallery) {
  Visit visit(gallery, RecordAt(4));
  MeetBoss(visit.player, Dash, 5);
  const InGameManager& run = *InGameManager::Instance;
  const EnemyController& boss = *EnemyManager::Instance->Boss(ExtraGold);
  visit.player.PlayUntil([&] { return boss.IsEnabled; });
  // Sets the damage so that about 300 plain hits would bring the boss down.
  TankController::Instance->TankWeapon->Damage = boss.MaxHp() / 300;
  visit.player.PlayUntil([&] { return run.ExtraGoldWaveTime < 20 && Length(boss.CurrentPosition) < 7; });
  visit.Shoot("gold_1_fight");
  visit.player.PlayUntil([&] { return !run.IsExtraGoldWave; });
  visit.ShootSettled("gold_2_loot_flying", 1.25);
}

void ShootBosses(const GallerySettings& gallery) {
  for (const auto shoot : {ShootDash, ShootCubeShooter, ShootChaser, ShootLaser, ShootDropTheCube, ShootTiny,
                           ShootAbsorb, ShootSnake, ShootGold}) {
    shoot(gallery);
  }
}

const GalleryArea kArea("bosses", ShootBosses);

}  // namespace
}  // namespace brakkon
