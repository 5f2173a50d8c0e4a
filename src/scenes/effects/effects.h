#pragma once

namespace brakkon {

class FxManager;
class Object;
class ParticleSystem;

// Gives the manager the templates of its pooled effects, and the tints of the enemies' statuses.
void SetBattleEffects(FxManager& fx);

// What an enemy wears under each status. `model` is a unit cube standing on its origin, scaled to the enemy's size.
ParticleSystem& AddFreezingFx(Object& model);
ParticleSystem& AddLightningShockFx(Object& model);
ParticleSystem& AddBurningFx(Object& model);

}  // namespace brakkon
