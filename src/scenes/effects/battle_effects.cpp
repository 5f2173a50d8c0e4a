/*
 * Turns a bare object into a battle effect by adding particle systems, sounds, meshes or
 * components to it. SetBattleEffects hands the functions themselves to FxManager as templates, so
 * nothing is built until one of them is run on an object. Most go through Compose, which keeps one
 * particle system on the object and the rest below it, so that playing the first plays them all.
 * Coins and the boss's end need more than particles: CoinPoser reads its emitter each frame, and
 * BossExplosionController is given the pieces of the boss.
 */
#include "battle/boss_explosion_controller.h"
#include "battle/bosses/dropped_cube_boss_controller.h"
#include "battle/fx_manager.h"
#include "data/constants.h"
#include "platform/core/animator.h"
#include "platform/core/ease.h"
#include "platform/core/tween.h"
#include "platform/graphics/mesh_builder.h"
#include "platform/graphics/mesh_renderer.h"
#include "scenes/effects/effects.h"
#include "scenes/effects/recipes.h"
#include "scenes/palette.h"
#include "scenes/sounds/sounds.h"

namespace brakkon {
namespace {

using namespace recipe;

constexpr Color kDanger = Hex(0xff3b4e);
constexpr Color kSoot = Hex(0x2a2f45, 0.7f);
// A dying cube has faded to the colour of no hit points.
constexpr Color kCubeShard = Hex(0x1fa8ff);
// Also colours the shuriken's sparks and the halo of a gear, so a change here reaches beyond
// cubes.
constexpr Color kCubeLight = Hex(0x9fe4ff);
// Cubes burst a unit above the floor.
constexpr Vec3 kDownToFloor{0, -0.93f, 0};

void Hit(Object& effect) { Compose(effect, {Flash(palette::kFlame, 1.7f, 0.11f), Sparks(palette::kFlame, 4, 1.4f)}); }

void CriticalHit(Object& effect) {
  ParticleOptions star = Flash(palette::kWhiteHot, 3, 0.22f);
  star.kind = ParticleKind::Star;
  Compose(effect, {star, Flash(kDanger, 2.2f, 0.18f), Sparks(kDanger, 7, 2)});
}

void WallHit(Object& effect) {
  Compose(effect, {Flash(palette::kFlame.WithAlpha(0.8f), 1.1f, 0.1f), Sparks(palette::kFlame, 3, 1)});
}

// The blade scrapes along the wall: sparks fly both ways along the effect's own x axis, rising a little, so that it
// looks the same turned half round and lies along whichever wall it is turned to.
void ShurikenWallHit(Object& effect) {
  constexpr float kRise = 0.35f;
  ParticleOptions sparks = Sparks(kCubeLight, 6, 3);
  sparks.shape = EmitterShape::Cone;
  sparks.angle = 30;
  Compose(effect, {Flash(kCubeLight, 2.4f)});
  for (const float way : {1.0f, -1.0f}) {
    AddParticles(effect, sparks).Owner().SetLocalRotation(LookRotation({way, kRise, 0}));
  }
}

void CubeExplosion(Object& effect) {
  Compose(effect, {Flash(palette::kFlame, 3.4f, 0.2f), Debris(kCubeShard, kCubeLight, 9, 0.36f),
                   Sparks(palette::kGold, 7, 2.4f)});
  // A ring on the ground belongs at the floor, not at the burst: from one unit up, -0.93 leaves it
  // 0.07 above the floor.
  AddParticles(effect, Shockwave(kCubeLight.WithAlpha(0.7f), 3.6f, 0.3f), kDownToFloor);
}

void CubeSplit(Object& effect) {
  ParticleOptions ring = Shockwave(kWhite.WithAlpha(0.8f), 4.2f, 0.22f);
  ring.kind = ParticleKind::Ring;
  Compose(effect, {Flash(kCubeLight, 3.4f, 0.16f), ring, Debris(kCubeShard, Hex(0x8f6bd9), 5, 0.4f)});
}

// Sized for a cube of one unit. Rings close in on the place for as long as the enemy takes to grow there.
void Summon(Object& effect) {
  constexpr Color kRift = Hex(0xff4f8b);
  // The ring loops: one is born every 0.55 seconds and lives 0.7, so the next appears before the
  // last has gone. The glow and the sparks do not loop, and the sparks are over after at most 1.6
  // + 0.5 = 2.1 seconds, just inside the glow's 2.2.
  Compose(effect, {{.kind = ParticleKind::GroundRing,
                    .burst = 1,
                    .duration = 0.55f,
                    .loop = true,
                    .life = 0.7f,
                    .size = 2.7f,
                    .endSize = 0.5f,
                    .color = kRift,
                    .fadeIn = 0.25f,
                    .fadeOut = 0.3f},
                   {.kind = ParticleKind::GroundGlow,
                    .burst = 1,
                    .life = 2.2f,
                    .size = 2.4f,
                    .color = kRift.WithAlpha(0.55f),
                    .fadeIn = 0.1f},
                   {.kind = ParticleKind::Spark,
                    .rate = 16,
                    .duration = 1.6f,
                    .life = {0.3f, 0.5f},
                    .shape = EmitterShape::Circle,
                    .radius = 0.8f,
                    .drift = {0, 3, 0},
                    .size = 0.07f,
                    .stretch = 0.12f,
                    .color = kRift,
                    .otherColor = kWhite}});
}

void MineExplosion(Object& effect) {
  // The flash sits on the effect itself, so playing it also plays the emitters under Upright,
  // whose quarter turn it does not share.
  effect.Add<ParticleSystem>(Flash(palette::kFlame, 5, 0.22f));
  AddSound(effect, sound::kMineExplosion);
  Object& upright = effect.AddChild("Upright");
  upright.SetLocalRotation(Euler(90, 0, 0));
  ParticleOptions fire = Puffs(palette::kWhiteHot, 6, 1.1f);
  fire.life = {0.25f, 0.4f};
  fire.endColor = palette::kEmber;
  Compose(upright, {Shockwave(palette::kFlame, 5.5f), Puffs(kSoot, 5, 1.2f), fire, Sparks(palette::kEmber, 10, 3)});
}

// Warns of a meteor from when it is chosen until it lands.
void MeteorMarker(Object& effect) {
  constexpr float kWarningTime = DroppedCubeBossController::kHangTime + DroppedCubeBossController::kFallTime;
  constexpr float kWidth = 4.2f;
  // The steady ring marks the full width of 4.2 while the glow swells from 2.1 to 2.1 * 2.4 =
  // 5.04, past its edge. The closing rings stop being born 0.4 seconds before the landing, so the
  // last is already well into its 0.55 by then.
  Compose(effect, {{.kind = ParticleKind::GroundRing,
                    .burst = 1,
                    .life = kWarningTime,
                    .size = kWidth,
                    .color = kDanger,
                    .fadeIn = 0.05f,
                    .fadeOut = 0.05f,
                    .additive = 0.3f},
                   {.kind = ParticleKind::GroundGlow,
                    .burst = 1,
                    .life = kWarningTime,
                    .size = kWidth / 2,
                    .endSize = 2.4f,
                    .color = kDanger.WithAlpha(0.8f),
                    .fadeOut = 0.05f,
                    .additive = 0.4f},
                   {.kind = ParticleKind::GroundRing,
                    .rate = 3.5f,
                    .duration = kWarningTime - 0.4f,
                    .life = 0.55f,
                    .size = kWidth,
                    .endSize = 0.15f,
                    .color = palette::kFlame,
                    .fadeIn = 0.2f,
                    .fadeOut = 0.2f}});
}

// Played at a scale of 2, when its 27 pieces make up a boss.
void BossExplosion(Object& effect) {
  // Halved for the scale of 2, then cut in three for the pieces along an edge: a boss of size 6
  // would give pieces of 1.
  constexpr float kPiece = Constants::bossSize / 2 / 3;
  // Works on its own copy of the options. The delay is the controller's constant, so these bursts
  // wait while the star starts alone, and stay in step with the controller if the constant
  // changes.
  const auto afterSwell = [](ParticleOptions options) {
    options.delay = BossExplosionController::kBurstDelay;
    return options;
  };
  auto& explosion = effect.Add<BossExplosionController>();
  Object& heart = effect.AddChild("Heart", {0, kPiece * 1.5f, 0});
  // Compose returns the star's system, and the rest hang below it, so this one pointer starts the
  // whole blast, delays included.
  explosion.explosionFx = &Compose(heart, {{.kind = ParticleKind::Star,
                                            .burst = 1,
                                            .life = 0.4f,
                                            .size = 1.5f,
                                            .endSize = 5,
                                            .color = palette::kWhiteHot,
                                            .fadeOut = 0.2f},
                                           afterSwell(Flash(palette::kFlame, 6, 0.3f)),
                                           afterSwell(Sparks(palette::kGold, 30, 5)),
                                           afterSwell(Puffs(kSoot, 7, 1.1f)),
                                           afterSwell(Debris(Constants::bossColor, palette::kGold, 16, 0.25f))});
  // Cancels the heart's height, which leaves the ring 0.05 above the floor, or 0.1 at the scale of
  // 2.
  AddParticles(heart, afterSwell(Shockwave(palette::kFlame, 9, 0.5f)), {0, 0.05f - kPiece * 1.5f, 0});

  const Mesh& mesh = SharedMesh("BossPiece", [](MeshBuilder& b) { b.Box(Vec3(kPiece * 0.94f), {.bevel = 0.04f}); });
  const Material hot{.color = Constants::bossColor, .emissionColor = palette::kFlame * 0.3f, .emissionRatio = 0.5f};
  for (int i = 0; i < 27; ++i) {
    // Integer division splits i into column, row and layer, with x running fastest, then z, then
    // y. For i = 14 the cell is (1, 1.5, 0). The half lifts the lowest layer so that the pieces
    // stand on the origin, not astride it.
    const Vec3 cell(i % 3 - 1, i / 9 + 0.5f, i / 3 % 3 - 1);
    explosion.debris.push_back(&AddModel(effect, "Piece", mesh, hot, cell * kPiece).Owner());
  }
}

// Shows a coin for as long as its glint is emitting: it hops up, then spins where it lies.
class CoinPoser : public Component {
 public:
  CoinPoser(const ParticleSystem& glintFx, Object& coinObject) : glint(glintFx), coin(coinObject) {}

  void LateUpdate() override {
    constexpr float kHopTime = 0.6f;
    coin.SetActive(glint.IsEmitting());
    // The pool may take a coin that still lies elsewhere, which then has to hop like a new one.
    const Vec3 before = std::exchange(place, Owner().Position());
    // A coin that a tween is moving changes place too, and must not start its hop again; a move
    // without a tween means that it was taken for a new spot.
    const bool isReused = place != before && !Tween(Owner()).IsRunning();
    // Zero while hidden, so the next showing starts its hop from the top.
    age = glint.IsEmitting() && !isReused ? age + Time::Delta() : 0;
    if (!glint.IsEmitting()) return;
    // Falls from 2.4 and first touches 0.35 after 0.6 / 2.75, about 0.22 seconds, then bounces
    // until 0.6. Later the ratio runs past 1, so the coin's rest depends on Evaluate holding its
    // final value.
    coin.SetLocalPosition({0, Lerp(2.4f, 0.35f, Evaluate(Ease::OutBounce, age / kHopTime)), 0});
    coin.SetLocalRotation(Yaw(age * 260));
  }

 private:
  const ParticleSystem& glint;
  Object& coin;
  Vec3 place = kZero;
  float age = 0;
};

void GoldPop(Object& effect) {
  // Has to loop: CoinPoser shows the coin only while this emits, though it gives just one star
  // every 1.25 seconds.
  const auto& glint = effect.Add<ParticleSystem>(ParticleOptions{.kind = ParticleKind::Star,
                                                                 .rate = 0.8f,
                                                                 .loop = true,
                                                                 .life = 0.35f,
                                                                 .shape = EmitterShape::Dome,
                                                                 .radius = 0.6f,
                                                                 .size = 0.8f,
                                                                 .color = palette::kWhiteHot,
                                                                 .fadeIn = 0.4f});
  const Mesh& mesh = SharedMesh("Coin", [](MeshBuilder& b) {
    b.Cylinder(0.36f, 0.1f, {.turn = {55, 0, 0}, .color = palette::kGold, .glow = 0.45f, .sides = 8});
    b.Box({0.22f, 0.13f, 0.22f}, {.turn = {55, 0, 0}, .color = Hex(0xd98f14), .glow = 0.3f});
  });
  effect.Add<CoinPoser>(glint, AddModel(effect, "Coin", mesh).Owner());
  // On a child, since the effect's own system is the looping glint.
  Compose(effect.AddChild("Pop"), {Flash(palette::kGold, 1.4f), Sparks(palette::kGold, 3, 1.2f)});
}

void GearPop(Object& effect) {
  // Static so that the lambda, which captures nothing, may copy it: copying a class object refers
  // to the variable itself, which an automatic one would not allow without a capture.
  static constexpr Color kSteel = Hex(0xb9cdf2);
  const Mesh& mesh = SharedMesh("Gear", [](MeshBuilder& b) {
    b.Tube(0.2f, 0.5f, 0.2f, {.color = kSteel, .glow = 0.3f});
    b.Around(8, [&] { b.Box({0.22f, 0.2f, 0.24f}, {.at = {0, 0, 0.56f}, .color = kSteel, .glow = 0.3f}); });
  });
  Object& gear = AddModel(effect, "Gear", mesh, {}, {0, 0.6f, 0}).Owner();
  gear.Add<Spinner>(Vec3(0, 140, 0));
  gear.Add<Halo>(kCubeLight.WithAlpha(0.5f), 2.6f);
}

}  // namespace

// Has to run before anything makes effects from these fields; BuildArena calls it ahead of the
// world, the armory and the tanks.
void SetBattleEffects(FxManager& fx) {
  fx.bulletHitToCubeFxPrefab = Hit;
  fx.criticalFxPrefab = CriticalHit;
  fx.bulletHitToWallFxPrefab = WallHit;
  fx.shurikenHitToWallFxPrefab = ShurikenWallHit;
  fx.cubeExplosionFxPrefab = CubeExplosion;
  fx.cubeSplitFxPrefab = CubeSplit;
  fx.cubeSummonFxPrefab = Summon;
  fx.TNT_ExplosionFxPrefab = MineExplosion;
  fx.cubeMeteorIndicatorFxPrefab = MeteorMarker;
  fx.cubeBossExplosionFxPrefab = BossExplosion;
  fx.goldPopFxPrefab = GoldPop;
  fx.gearPopPrefab = GearPop;

  fx.burningColor = Hex(0xff6a2b);
  fx.burningEmissionColor = Hex(0x4d1400);
  fx.freezingColor = Hex(0x86cfee);
  fx.freezingEmissionColor = Hex(0x0a1820);
  fx.electrickShockColor = Hex(0xf2e55c);
  fx.electrickShockEmissionColor = Hex(0x38330d);
}

}  // namespace brakkon
