/*
 * Reads spawn positions from the scene's object tree once, in Awake, and keeps them in lists for
 * later lookups. Tutorial points are found by name and boss points by child order.
 */
#include "battle/spawn_points.h"

#include <stdexcept>

#include "platform/core/format.h"
#include "platform/core/log.h"

namespace brakkon {

void TutorialPointManager::Awake() {
  BecomeInstance();
  const std::vector<Object*>& waves = Owner().Children();
  for (size_t wave = 0; wave < waves.size(); ++wave) {
    auto& points = TutorialPointList.emplace_back();
    for (size_t index = 0; index < waves[wave]->Children().size(); ++index) {
      // Waves are named from 1 but points from 0, so the first point of the second wave is
      // "Wave2/Point0". A misnamed child stops the load with its path.
      const std::string path = fmt::format("Wave{}/Point{}", wave + 1, index);
      const Object* object = Owner().Find(path);
      auto* point = object ? object->Get<TutorialPointController>() : nullptr;
      if (!point) throw std::runtime_error(fmt::format("{}: no spawn point at {}", Owner().name, path));
      points.push_back(point);
    }
  }
}

std::vector<Vec3> BossStagePointController::Points() const {
  std::vector<Vec3> points;
  for (const Object* child : Owner().Children()) points.push_back(child->Position());
  return points;
}

void BossStagePointManager::Awake() {
  BecomeInstance();
  for (const Object* child : Owner().Children()) {
    if (const auto* stage = child->Get<BossStagePointController>()) pointList.push_back(stage->Points());
  }
}

// Other stages get the zero vector, while a pointIndex out of range throws.
Vec3 BossStagePointManager::GetStagePoint(int stageIndex, int pointIndex) const {
  return stageIndex == kAbsorbStage ? pointList.at(0).at(pointIndex) : kZero;
}

}  // namespace brakkon
