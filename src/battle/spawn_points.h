#pragma once

#include <vector>

#include "platform/core/component.h"

namespace brakkon {

// Where one scripted cube of stage 1 appears; it sets off along the object's forward direction.
class TutorialPointController : public Component {
 public:
  int startTier = 1;
  float startSpeed = 0;
};

// Gathers the scripted waves of stage 1 from its descendants "Wave1/Point0", "Wave1/Point1" and so on.
class TutorialPointManager : public Component, public Singleton<TutorialPointManager> {
 public:
  std::vector<std::vector<TutorialPointController*>> TutorialPointList;

  void Awake() override;
};

// Marks an object whose children are the fixed positions of one boss fight.
class BossStagePointController : public Component {
 public:
  std::vector<Vec3> Points() const;
};

// Gathers the positions of those of its children that have a BossStagePointController.
class BossStagePointManager : public Component, public Singleton<BossStagePointManager> {
 public:
  // The only fight with fixed positions: the absorb boss's own, then one for each of its children.
  static constexpr int kAbsorbStage = 6;

  Vec3 GetStagePoint(int stageIndex, int pointIndex) const;

  void Awake() override;

 private:
  std::vector<std::vector<Vec3>> pointList;
};

}  // namespace brakkon
