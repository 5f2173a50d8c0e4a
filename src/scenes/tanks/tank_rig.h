#pragma once

#include <string>
#include <vector>

#include "arsenal/weapons/loadout.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"
#include "scenes/sounds/sounds.h"
#include "scenes/tanks/kit.h"

namespace brakkon {

class MeshRenderer;
class TankRig;

// How one tank type looks and sounds, and what it carries. The player's tank and the escort are both made from it.
struct TankDesign {
  using Shape = void (*)(MeshBuilder&, const kit::Chassis&);

  TankType type;
  const char* name;
  kit::Chassis chassis;
  Shape hull = kit::Hull;
  Shape turret;
  // From the turret's pivot to the mouth of the gun.
  float muzzle = 1.2f;
  AudioClip shot = sound::kGunCannon;
  // Adds the moving parts and the special weapons.
  void (*fit)(TankRig&) = nullptr;

  // How an escort fires: from a fan of three barrels, from two side by side this far off the middle, and faster.
  bool hasFan = false;
  float twinOffset = 0;
  bool isRapid = false;
};

// A tank or an escort while it is being put together. Making one builds the design's model under `model`.
class TankRig {
 public:
  TankRig(const TankDesign& tankDesign, Object& rootObject, Object& model, bool asEscort);

  // A piece of the model that moves by itself, and that glows and blackens with the rest.
  Object& AddPart(Object& parent, const std::string& name, const std::function<void(MeshBuilder&)>& shape,
                  Vec3 at = kZero);
  // A light that goes out in a wreck.
  Object& AddLamp(Object& parent, Vec3 at, Color color, float size);
  // A place on the turret from which bullets leave: `reach` from the pivot, towards `yaw`.
  Object& AddMuzzle(float yaw, float reach, float sideways = 0);
  // A parent for projectiles that the tank does not carry along, and that is shown for as long as the tank is.
  Object& StillAnchor();

  template <class T>
  T& AddSpecial(Object& object) {
    T& special = object.Add<T>();
    special.isEscort = isEscort;
    special.barrel = &muzzle;
    special.bulletAnchor = &BulletAnchor();
    loadout.specials.push_back(&special);
    return special;
  }

  const TankDesign& design;
  const bool isEscort;
  // Unscaled, on the floor.
  Object& root;
  Object& body;
  Object& turret;
  Object& muzzle;
  std::vector<MeshRenderer*> paint;
  Loadout loadout;

 private:
  void AddRunningGear();
  Object& BulletAnchor();

  Object* stillAnchor = nullptr;
  Object* carriedAnchor = nullptr;
};

}  // namespace brakkon
