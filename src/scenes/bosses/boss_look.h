#pragma once

#include <functional>

#include "battle/bosses/boss_base.h"
#include "platform/audio/audio_clip.h"
#include "platform/graphics/mesh_builder.h"

namespace brakkon {

class AudioSource;
class Halo;
class ParticleSystem;

// Brings a boss's model to life: it roars as it appears, turns, watches the tank, and in the last second before an
// attack heats up, trembles and gathers sparks. It only reads the boss's rules.
//
// Shapes are given in the cube's space: -0.5 to 0.5 in x and z, and 0 to 1 in y. The number needs the middle of the
// top.
class BossLook : public Component {
 public:
  using Shapes = std::function<void(MeshBuilder&)>;

  // Gives the boss the parts of an enemy and its fixed `marks`, and parks it.
  static BossLook& Dress(BossBase& boss, Color accent, const Shapes& marks);

  BossLook(BossBase& owner, Color accentColor) : boss(owner), accent(accentColor) {}

  // Where its front, +z, should point. Unset, it keeps its face, on -z, to the camera.
  std::function<Vec3()> heading;
  // How far it rocks from side to side as it moves, in degrees.
  float waddle = 0;

  // What marks hang from.
  Object& Body() const;
  // A part that moves on its own.
  Object& AddPart(const std::string& name, const Shapes& shapes, Vec3 at = kZero);
  // Lights in the accent colour, white-hot for an attack. `focus` is where the charge gathers.
  void AddLamps(Vec3 focus, const Shapes& shapes);
  // They wander over the face towards the tank, by `reach` at most.
  void AddPupils(float reach, const Shapes& shapes);
  // What it does with each attack, after the sound: by default it rears up.
  void Perform(const AudioClip& clip, ParticleSystem* burst = nullptr);
  // Tips the body back by that many degrees, from where it settles.
  void Rear(float degrees) { rearing = degrees; }

  // From 0 to 1 over the second before an attack.
  float Charge() const { return charge; }
  // Its distance from the wall that lies in that direction.
  float DistanceToWall(Vec3 direction) const;

  void OnEnable() override;
  void LateUpdate() override;

 private:
  void ShowCharge();
  void Pose();

  BossBase& boss;
  Color accent;
  AudioSource* voice = nullptr;
  MeshRenderer* lamps = nullptr;
  Halo* chargeGlow = nullptr;
  ParticleSystem* chargeSparks = nullptr;
  Object* pupils = nullptr;
  float pupilReach = 0;

  float charge = 0;
  float rearing = 0;
  Quat facing = kNoRotation;
  // How far it has walked, which times the waddle.
  float stride = 0;
  Vec3 lastPosition = kZero;
};

}  // namespace brakkon
