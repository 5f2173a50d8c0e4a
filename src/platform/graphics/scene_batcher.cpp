/*
 * Turns the live meshes, particles, ribbons and halos into the geometry of one picture. Begin has
 * to come first: it gathers the visible instances and the shadow casters, hands the casters to a
 * worker and sorts the rest. NextSolids then works through the sorted list share by share, while
 * AddBackground and AddEffects append to the ground and the effects. Shadows is the point where
 * the calling thread meets the worker again.
 */
#include "platform/graphics/scene_batcher.h"

#include "platform/graphics/lighting.h"
#include "platform/graphics/mesh_builder.h"
#include "platform/graphics/mesh_renderer.h"

namespace brakkon {
namespace {

constexpr float kBackgroundDepth = 0.999999f;
// A pose that squashes a mesh into less than this share of its volume cannot be inverted.
constexpr float kLeastVolume = 1e-12f;
constexpr size_t kFirstShare = 3;

// What lies on the ground is under smoke, and light is over both.
enum class ParticleLayer { Ground, Smoke, Light, None };

ParticleLayer LayerOf(const ParticleSystem& system) {
  const ParticleKind kind = system.options.kind;
  // Debris is in no layer, because ConsiderDebris has already turned it into solid cubes.
  if (kind == ParticleKind::Debris) return ParticleLayer::None;
  if (kind == ParticleKind::GroundRing || kind == ParticleKind::GroundGlow) return ParticleLayer::Ground;
  return kind == ParticleKind::Smoke ? ParticleLayer::Smoke : ParticleLayer::Light;
}

}  // namespace

void SceneBatcher::Begin(const SceneView& view) {
  casters_.clear();
  instances_.clear();
  visible_.clear();
  for (const MeshRenderer* renderer : MeshRenderer::All()) {
    if (renderer->IsLive()) Consider({renderer->mesh, renderer->Owner().Matrix(), renderer->material}, view);
  }
  ConsiderDebris(view);
  // The debris has to be in by now, since it casts shadows too. From here until Shadows() has
  // waited, the worker reads casters_ and writes shadows_, so nothing else may touch them. The
  // view is copied into the task.
  shadowsDrawn_ = shadowWorker_.Start([this, view] { shadows_.Draw(casters_, view); });

  // See-through things have negated depths: with two of them at 10 and 30 and solids at 5 and 20,
  // the order is -30, -10, 5, 20. Equal depths keep the order in which they were gathered.
  std::ranges::stable_sort(visible_, {}, &Visible::order);
  added_ = 0;
  meshes_.Begin();
  geometry_.ground.Clear();
  geometry_.effects.Clear();
  PrepareOneMesh();
}

// Goes round the meshes that wait off stage, so that a tank or a boss does not enter with a hitch.
void SceneBatcher::PrepareOneMesh() {
  constexpr int kLooksPerFrame = 100;
  const auto& renderers = MeshRenderer::All();
  for (int look = 0; look < kLooksPerFrame && !renderers.empty(); ++look) {
    // The counter lives on between frames, so each search goes on where the last one stopped; the
    // remainder keeps it in range when the list shrinks.
    const Mesh& mesh = *renderers[nextToPrepare_++ % renderers.size()]->mesh;
    if (mesh.topology) continue;
    MeshTopology::Of(mesh);
    return;
  }
}

const ShadowMask& SceneBatcher::Shadows() {
  // Waiting, unlike get(), leaves the future valid, so this may be called repeatedly after a
  // Begin.
  shadowsDrawn_.wait();
  return shadows_;
}

void SceneBatcher::Consider(MeshInstance instance, const SceneView& view) {
  const glm::mat3 axes(instance.pose);
  const Material& material = instance.material;
  if (std::abs(glm::determinant(axes)) < kLeastVolume || (!material.IsSolid() && material.color.a <= 0)) return;
  const Vec4 center = instance.pose * Vec4(instance.mesh->center, 1);
  // The longest axis keeps the sphere large enough under uneven scale: a radius of 3 at a scale of
  // (1, 2, 1) becomes 6.
  const float radius = instance.mesh->radius * std::max({Length(axes[0]), Length(axes[1]), Length(axes[2])});

  const bool castsShadow = material.IsSolid() && material.castsShadow && !material.receivesShadow;
  // The shadow is tested where it falls, not where the mesh is. Flattening shifts a point by the
  // length of toGround[1] for each unit of height, so a radius of 2 with a shift of 1 needs 2 * (1
  // + 1) = 4.
  if (castsShadow && view.shadowStrength > 0 && center.y + radius > 0 &&
      view.Sees(view.toGround * center, radius * (1 + Length(Vec3(view.toGround[1]))))) {
    MeshTopology::Of(*instance.mesh);
    casters_.push_back(instance);
  }
  // This comes after the casters, because a mesh outside the view can still throw a shadow into
  // it.
  if (!view.Sees(center, radius)) return;
  // Solids go from near to far, which spares the hidden pixels; see-through things must go the other way.
  instance.radius = radius;
  instance.depth = view.Depth(center);
  visible_.push_back({material.IsSolid() ? instance.depth : -instance.depth, static_cast<uint32_t>(instances_.size())});
  instances_.push_back(instance);
}

void SceneBatcher::ConsiderDebris(const SceneView& view) {
  particles_.clear();
  for (const ParticleSystem* system : ParticleSystem::Playing()) {
    if (system->options.kind == ParticleKind::Debris) system->AppendParticles(particles_);
  }
  const Mesh& cube = SharedMesh("DebrisParticle", [](MeshBuilder& b) { b.Box(kOne); });
  for (const Particle& particle : particles_) {
    // One angle turns the three axes at different rates, so the cube tumbles. The determinant is
    // the size cubed, so Consider drops a particle smaller than about 0.0001.
    Mat4 pose(glm::mat3_cast(Euler(particle.angle * Vec3(1, 0.7f, 0.3f))) * particle.size);
    pose[3] = Vec4(particle.position, 1);
    Consider({&cube, pose, {.color = particle.color, .emissionColor = particle.color * 0.4f}}, view);
  }
}

bool SceneBatcher::NextSolids(const SceneView& view) {
  geometry_.solids.Clear();
  if (added_ == visible_.size()) return false;
  // Two shares, however many meshes there are: the first is small, so that drawing starts early.
  const size_t end = added_ == 0 ? visible_.size() / kFirstShare + 1 : visible_.size();
  for (; added_ < end; ++added_) meshes_.Add(instances_[visible_[added_].instance], view);
  return true;
}

void SceneBatcher::AddEffects(const SceneView& view) {
  EffectBatcher effects(view, geometry_.effects);
  AddParticles(effects);
  AddRibbons(effects);
  for (const Halo* halo : Halo::All()) {
    if (!halo->IsLive()) continue;
    const Object& object = halo->Owner();
    // The axis is not normalised, so any scale that it holds also lengthens the halo.
    const Vec3 forward = object.Matrix()[2];
    effects.AddParticle({object.Position(), forward * halo->length, halo->size * object.WorldScale().x, 0, halo->color},
                        {.kind = halo->kind, .stretch = 1});
  }
}

void SceneBatcher::AddBackground() {
  // On the ground, alpha is how much a shadow shows, so 0 keeps shadows off the background.
  const Rgba8 color = ToBytes({Rgb(Engine::Get<Atmosphere>().background), 0});
  for (Vec2 corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)}) {
    geometry_.ground.vertices.push_back({{corner, kBackgroundDepth, 1}, color});
  }
  geometry_.ground.CloseQuad();
}

void SceneBatcher::AddParticles(EffectBatcher& effects) {
  for (ParticleLayer layer : {ParticleLayer::Ground, ParticleLayer::Smoke, ParticleLayer::Light}) {
    for (const ParticleSystem* system : ParticleSystem::Playing()) {
      if (LayerOf(*system) != layer) continue;
      particles_.clear();
      system->AppendParticles(particles_);
      for (const Particle& particle : particles_) effects.AddParticle(particle, system->options);
    }
  }
}

void SceneBatcher::AddRibbons(EffectBatcher& effects) {
  for (const TrailRenderer* trail : TrailRenderer::All()) {
    if (!trail->IsLive()) continue;
    points_.clear();
    trail->AppendPoints(points_);
    effects.AddRibbon(points_, trail->style);
  }
  for (const LineRenderer* line : LineRenderer::All()) {
    if (!line->IsLive()) continue;
    points_.clear();
    for (Vec3 point : line->points) points_.push_back(line->local ? line->Owner().TransformPoint(point) : point);
    effects.AddRibbon(points_, line->style);
  }
}

}  // namespace brakkon
