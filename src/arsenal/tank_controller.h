#pragma once

#include "battle/in_game_camera_controller.h"
#include "data/game_types.h"
#include "platform/core/component.h"

namespace brakkon {

class EnemyController;
class ParticleSystem;
class SubTankController;
class TankBuffController;
class TankModelController;
class TankMotor;
class TankWeaponController;

// The player's tank: its hit points, what it runs into, the abilities that it owns in this run, and its escorts.
// The scene holds one for each tank type; `Instance` is the one being driven. It expects a TankMotor on its own object
// and the gun and the model on the child "TankModel", which has a child "Body".
class TankController : public Component, public Singleton<TankController> {
 public:
  Collider* localCollider = nullptr;
  // One node, shared by all tanks.
  TankBuffController* TankBuff = nullptr;

  class TankMotor* TankMotor = nullptr;
  TankWeaponController* TankWeapon = nullptr;
  TankModelController* TankModel = nullptr;
  SubTankController* firstSubTank = nullptr;
  SubTankController* secondSubTank = nullptr;

  float MaxHp = 0;
  float CurrentHp = 0;
  bool IsDie = false;
  Vec3 CurrentPosition = kZero;
  float CurrentEscapeSystemDuration = 0;
  // The gift box was picked up in this wave.
  bool IsInGameGiftGet = false;

  // Makes this the tank being driven, taking over the escorts and the buff node.
  void SetMyTank();
  void SetSubTank(SubTankController* first, SubTankController* second);
  void SetReadySubTank();
  void SetOnOffSubTank(bool isOn);

  // Arms the tank and its escorts for a run.
  void SetTankStat(float hp, float damage, float moveSpeed);
  // Undoes what a run or a preview did, except for the ability flags, and parks the tank for that view.
  void ResetTankState(InGameCameraController::AngleState angleState);

  // Negative for damage.
  void AddHp(float amount);
  void ProcessEmergencyRepair();
  // `isShield`: the shield has already taken the blow.
  void OnCollision(EnemyController* enemy, bool isShield);
  bool IsInvincible() const { return invincibilityTime > 0; }

  // Run abilities only, not the tanks' specials.
  void AddAbility(AbilityType abilityType);
  bool IsAbilitySelected(AbilityType abilityType) const { return isAbilitySelect[abilityType]; }
  void AbilityReset();
  void SetOnEscapeSystem();

  void Awake() override;
  void FixedUpdate() override;
  void Update() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  void CreateEffects();
  std::vector<SubTankController*> SubTanks() const;

  // Returns the damage that gets through the armour.
  float AbsorbHit(float damage);
  void StartInvincibility();
  void SetInvincible(float seconds, float glow);
  void UpdateInvincibility();
  void UpdateSelfRepair();
  void Die();
  Routine EndRunAfterExplosion();
  void ShowHp();

  bool IsShieldUp() const;
  void TakeBossAttack(float damage);
  void AddExtraGoldTime(float seconds);

  void Heal();
  void UpdateEscapeSystem();
  void RefreshMoveSpeed();

  EnumArray<AbilityType, bool> isAbilitySelect = {};
  float speedUpPer = 0;
  float escapeSystemSpeedUpPer = 0;
  float invincibilityTime = 0;
  float selfRepairDamage = 0;
  float selfRepairDuration = 0;
  RoutineId gameOverRoutine;

  Object* speedUpTrail = nullptr;
  ParticleSystem* healFx = nullptr;
  ParticleSystem* explosionFx = nullptr;
};

}  // namespace brakkon
