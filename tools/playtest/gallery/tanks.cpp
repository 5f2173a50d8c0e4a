#include "arsenal/damage.h"
#include "arsenal/tank_controller.h"
#include "arsenal/tank_weapon_controller.h"
#include "playtest/gallery/gallery.h"
#include "support/firing_range.h"

namespace brakkon {
namespace {

// When a tank's special is at its best: this long after the shot that launches it.
struct Moment {
  const char* name;
  double seconds = 0.2;
  // It shows on the move.
  bool drives = false;
};

constexpr PerTank<Moment> kMoments = {{{
    {"destroyer"},
    {"destroyer_mk2"},
    {"gatling"},
    {"gatling_mk2"},
    {"mammoth"},
    {"mammoth_mk2", 1.15},
    {"tesla"},
    {"plasma", 0.42},
    {"photon_cruiser", 1},
    {"sonic", 0.15},
    {"battle_ship", 0.45},
    {"blaze_tank", 0.1, true},
    {"frost", 0.1, true},
}}};

void DriveInAnArc(Visit& visit) {
  constexpr int kFrames = 130;
  for (int frame = 0; frame < kFrames; ++frame) visit.player.Hold({.move = Yaw(-100 + frame * 2.0f) * kForward});
}

void ShootSpecial(Visit& visit, const Moment& moment, const std::string& name) {
  FiringRange range(visit.game, visit.player);
  for (const Vec3& position : {Vec3(6, 0, 0.5f), Vec3(9, 0, 4), Vec3(2, 0, -4), Vec3(4.5f, 0, -2.5f)}) {
    range.AddTarget(position, {.hp = 900, .tier = 2});
  }
  range.Aim(kRight);
  // Brings the special forward to the fifth shot.
  MainGun().SetShopWeaponCoolTime();
  range.Shoot(5);
  MainGun().CollisionToEnemy();
  if (moment.drives) DriveInAnArc(visit);
  range.ShootFor(moment.seconds);
  visit.Shoot(name);
}

// Each tank in the lobby, with the next two as its escorts, and then alone, firing its special.
void ShootTanks(const GallerySettings& gallery) {
  for (int index = 0; index < kTankCount; ++index) {
    const Moment& moment = kMoments[static_cast<TankType>(index)];
    UserData record = RichRecord();
    record.selectedTankIndex = index;
    record.firstSubTankIndex = (index + 1) % kTankCount;
    record.secondSubTankIndex = (index + 2) % kTankCount;
    Visit(gallery, record).ShootSettled(fmt::format("lobby_{:02}_{}", index, moment.name));

    record.firstSubTankIndex = record.secondSubTankIndex = UserData::kNoSubTank;
    Visit visit(gallery, record);
    ShootSpecial(visit, moment, fmt::format("special_{:02}_{}", index, moment.name));
  }
}

// A tank with escorts at work, then glowing from a hit, then wrecked.
void ShootDamage(const GallerySettings& gallery) {
  UserData record = RichRecord();
  record.selectedTankIndex = ToIndex(TankType::MammothMk2);
  record.firstSubTankIndex = ToIndex(TankType::Tesla);
  record.secondSubTankIndex = ToIndex(TankType::PhotonCruiser);
  Visit visit(gallery, record);
  FiringRange range(visit.game, visit.player);
  range.AddTarget({-4, 0, 2}, {.tier = 2});
  visit.ShootSettled("1_escorts", 6);
  TankController::Instance->AddHp(-1);
  visit.ShootSettled("2_hit", 0.3);
  visit.game.Run(1);
  TankController::Instance->AddHp(-FiringRange::kHp);
  visit.ShootSettled("3_wreck", 0.9);
}

const GalleryArea kArea("tanks", ShootTanks);
const GalleryArea kDamageArea("tanks_in_battle", ShootDamage);

}  // namespace
}  // namespace brakkon
