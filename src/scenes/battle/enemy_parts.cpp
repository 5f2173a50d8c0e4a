#include "scenes/battle/enemy_parts.h"

#include "battle/burning_controller.h"
#include "battle/crowd_control_manager.h"
#include "battle/enemy_controller.h"
#include "platform/graphics/mesh_builder.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/graphics/world_text.h"
#include "platform/physics/collider.h"
#include "scenes/effects/effects.h"
#include "scenes/layers.h"

namespace brakkon {
namespace {

constexpr Vec3 kCubeCentre{0, 0.5f, 0};
constexpr float kJoltTime = 0.16f;
// How far a hit squashes a cube of size 1; bigger ones give way less.
constexpr float kJoltDepth = 0.2f;

// Half-way between its two colours a cube is a dark purple, close to the floor. So the mesh brightens whatever colour
// it is given, most of all on top, and its upper edges catch a pale light.
void ShadeCubeVertex(MeshVertex& vertex) {
  const Vec3 facing = glm::abs(vertex.normal);
  const bool isBevel = std::max({facing.x, facing.y, facing.z}) < 0.9f;
  const bool isUpper = vertex.position.y > 0.5f;
  vertex.color = kWhite.Shaded(isUpper ? 1.25f : 1.0f);
  vertex.glow = isUpper ? 0.25f : 0.1f;
  if (isBevel && isUpper) {
    vertex.glow = 0.6f;
    vertex.tint = 0.76f;
  }
}

const Mesh& CubeMesh() {
  return SharedMesh("EnemyCube", [](MeshBuilder& b) {
    b.Adjust([&] { b.Box(kOne, {.at = kCubeCentre, .bevel = 0.06f}); }, ShadeCubeVertex);
    // A plate that sets off the number.
    b.Plane({0.72f, 0.72f}, {.at = {0, 1.004f, 0}, .color = kWhite.Shaded(1.1f)});
  });
}

// Squashes the body under each hit, and keeps the number on top of the model at a readable size however that grows.
class EnemyPoser : public Component {
 public:
  EnemyPoser(const EnemyController& owner, Object& bodyObject, Object& labelObject)
      : enemy(owner), body(bodyObject), label(labelObject) {}

  void LateUpdate() override {
    const float size = enemy.cubeModelTransform->LocalScale().y;
    const float jolt = 1 - Clamp01(enemy.TimeSinceHit() / kJoltTime);
    if (size == shownSize && jolt == shownJolt) return;
    shownSize = size;
    shownJolt = jolt;

    const float squash = kJoltDepth * jolt * jolt / std::sqrt(std::max(size, 1.0f));
    body.SetLocalScale({1 + squash * 0.6f, 1 - squash, 1 + squash * 0.6f});
    label.SetLocalPosition({0, size * (1 - squash), 0});
    label.SetLocalScale(Vec3(std::min({size, 0.68f + 0.22f * size, 2.2f})));
  }

 private:
  const EnemyController& enemy;
  Object& body;
  Object& label;
  float shownSize = -1;
  float shownJolt = 0;
};

}  // namespace

void AddEnemyParts(EnemyController& enemy) {
  Object& root = enemy.Owner();
  Object& model = root.AddChild("Model");
  model.Add<Collider>(ColliderOptions{.layer = Layer::Enemy, .center = kCubeCentre});
  enemy.cubeModelTransform = &model;
  enemy.modelRenderer = &AddModel(model, "Body", CubeMesh());
  enemy.headAnchor = &model.AddChild("Head", kUp);

  Object& label = root.AddChild("Label", kUp);
  enemy.hpText = &label.AddChild("HpText").Add<WorldText>();
  enemy.hpText->Owner().SetLocalScale(Vec3(EnemyController::kHpTextScale));
  root.Add<EnemyPoser>(enemy, enemy.modelRenderer->Owner(), label);

  enemy.crowdControlMgr = &root.Add<CrowdControlManager>();
  enemy.crowdControlMgr->freezingFx = &AddFreezingFx(model);
  enemy.crowdControlMgr->lightningShockFx = &AddLightningShockFx(model);
  enemy.burningCtrl = &root.Add<BurningController>();
  enemy.burningCtrl->burningFx = &AddBurningFx(model);
}

}  // namespace brakkon
