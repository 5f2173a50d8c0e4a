#include "scenes/tanks/tank_rig.h"

#include <array>

#include "platform/graphics/mesh_renderer.h"
#include "platform/graphics/particle_system.h"

namespace brakkon {
namespace {

constexpr int kTreadPhases = 4;

// The paint shines a little, so that white stays white in the shade, and a trace of it shows through a wreck's soot.
const Mesh& PaintedMesh(const std::string& name, const std::function<void(MeshBuilder&)>& shape) {
  constexpr float kSheen = 0.2f;
  constexpr float kSootCover = 0.82f;
  return SharedMesh(name, [&](MeshBuilder& b) {
    b.Adjust([&] { shape(b); },
             [&](MeshVertex& vertex) {
               vertex.glow = std::max(vertex.glow, kSheen);
               vertex.tint = kSootCover;
             });
  });
}

// Flips through the running gear's meshes as the tank covers ground.
class RollingTreads : public Component {
 public:
  std::array<const Mesh*, kTreadPhases> phases = {};
  MeshRenderer* renderer = nullptr;

  void LateUpdate() override {
    // Any faster and the links would seem to stand or run backwards.
    constexpr float kMostPhasesPerFrame = 1;
    const float travelled = Distance(lastPosition, Owner().Position());
    lastPosition = Owner().Position();
    phase = std::fmod(phase + std::min(travelled / kit::kLinkPitch * kTreadPhases, kMostPhasesPerFrame), kTreadPhases);
    renderer->mesh = phases[static_cast<size_t>(phase)];
  }

 private:
  Vec3 lastPosition = kZero;
  float phase = 0;
};

// Pulses a light for as long as the paint is not that of a wreck.
class Lamp : public Component {
 public:
  Lamp(Halo& light, const MeshRenderer& hull) : halo(light), paint(hull), size(light.size) {}

  void LateUpdate() override {
    halo.SetEnabled(paint.material.color != kBlack);
    halo.size = size * (1 + 0.12f * static_cast<float>(std::sin(Time::Elapsed() * 5)));
  }

 private:
  Halo& halo;
  const MeshRenderer& paint;
  float size;
};

// Shows and hides another object together with its own.
class Companion : public Component {
 public:
  explicit Companion(Object& object) : other(&object) {}

  void OnEnable() override { Show(true); }
  void OnDisable() override { Show(false); }

 private:
  void Show(bool isOn) {
    if (other) other->SetActive(isOn);
  }

  Handle<Object> other;
};

}  // namespace

TankRig::TankRig(const TankDesign& tankDesign, Object& rootObject, Object& model, bool asEscort)
    : design(tankDesign),
      isEscort(asEscort),
      root(rootObject),
      body(model.AddChild("Body")),
      turret(model.AddChild("Turret", kUp * kit::kDeckHeight)),
      muzzle(AddMuzzle(0, design.muzzle)),
      loadout{.tankType = design.type} {
  AddPart(body, "Hull", [this](MeshBuilder& b) { design.hull(b, design.chassis); });
  AddPart(turret, "Cupola", [this](MeshBuilder& b) { design.turret(b, design.chassis); });
  AddRunningGear();
  if (design.fit) design.fit(*this);
}

void TankRig::AddRunningGear() {
  Object& object = body.AddChild("Treads");
  auto& treads = object.Add<RollingTreads>();
  for (int i = 0; i < kTreadPhases; ++i) {
    treads.phases[i] = &PaintedMesh(design.name + ("Treads" + std::to_string(i)), [&](MeshBuilder& b) {
      kit::RunningGear(b, design.chassis, static_cast<float>(i) / kTreadPhases);
    });
  }
  treads.renderer = &object.Add<MeshRenderer>(*treads.phases[0]);
  paint.push_back(treads.renderer);
}

Object& TankRig::AddPart(Object& parent, const std::string& name, const std::function<void(MeshBuilder&)>& shape,
                         Vec3 at) {
  paint.push_back(&AddModel(parent, name, PaintedMesh(design.name + name, shape), {}, at));
  return paint.back()->Owner();
}

Object& TankRig::AddLamp(Object& parent, Vec3 at, Color color, float size) {
  Object& object = parent.AddChild("Lamp", at);
  object.Add<Lamp>(object.Add<Halo>(color, size), *paint.front());
  return object;
}

Object& TankRig::AddMuzzle(float yaw, float reach, float sideways) {
  Object& object = turret.AddChild("Muzzle", Yaw(yaw) * Vec3(sideways, kit::kGunHeight, reach));
  object.SetLocalRotation(Yaw(yaw));
  return object;
}

Object& TankRig::StillAnchor() {
  if (!stillAnchor) {
    stillAnchor = &NewObject(root.name + "Projectiles");
    stillAnchor->SetActive(false);
    root.Add<Companion>(*stillAnchor);
  }
  return *stillAnchor;
}

// An escort's root turns as it drives, which would swing its projectiles round.
Object& TankRig::BulletAnchor() {
  if (isEscort) return StillAnchor();
  if (!carriedAnchor) carriedAnchor = &root.AddChild("BulletAnchor");
  return *carriedAnchor;
}

}  // namespace brakkon
