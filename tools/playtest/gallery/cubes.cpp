/*
 * Replaces a summoned wave with two rows of cubes, one for each tier, and photographs their states
 * and hits.
 */
#include "battle/enemy_manager.h"
#include "battle/in_game_gift_controller.h"
#include "playtest/gallery/gallery.h"

namespace brakkon {
namespace {

// Cubes of every size and state, and the gift box.
void ShootCubes(const GallerySettings& gallery) {
  Visit visit(gallery, RecordAt(12, 40));
  visit.player.StartRun();
  visit.player.Pick();
  visit.ShootSettled("1_summon", 1.6);
  visit.game.Run(1.6);

  EnemyManager& enemies = *EnemyManager::Instance;
  const float fullHp = enemies.EnemyList.front()->MaxHp();
  // A copy, because the live list changes as cubes come and go.
  const std::vector<EnemyController*> summoned = enemies.EnemyList;
  std::vector<EnemyController*> cubes;
  for (const float z : {6.0f, -3.0f}) {
    for (int tier = 1; tier <= 4; ++tier) {
      // Tiers 1 to 4 stand at x = -7.5, -2.5, 2.5 and 7.5. Indexes 0 to 3 are the row at z = 6,
      // and 4 to 7 the one at z = -3.
      const Vec3 position{5.0f * tier - 12.5f, 0, z};
      cubes.push_back(enemies.CreateMonster({.hp = fullHp * tier / 4, .tier = tier, .startPos = position}));
    }
  }
  for (EnemyController* cube : summoned) cube->ReturnEnemy();
  cubes[5]->SetThunderStormCC();
  cubes[6]->SetIcicleSlow();
  cubes[7]->SetBurning(AbilityType::Blaze);
  InGameGiftController::Instance->SetOnGiftBox({-4, 0, 1.5f});
  visit.ShootSettled("2_states", 0.45);

  // More than the quarter and three quarters that these two have.
  cubes[0]->AddHp(-fullHp, true, kForward);
  cubes[2]->AddHp(-fullHp, true, kForward);
  visit.game.Run(0.1);
  cubes[3]->AddHp(-fullHp / 10, true, kForward);
  visit.Shoot("3_hits");
}

const GalleryArea kArea("cubes", ShootCubes);

}  // namespace
}  // namespace brakkon
