#pragma once

#include "platform/core/component.h"

namespace brakkon {

class AudioSource;

// The gift box that a cube may drop once in a run. Its trigger is on its own object.
class InGameGiftController : public Component, public Singleton<InGameGiftController> {
 public:
  static constexpr char kTag[] = "InGameGift";
  static constexpr float kLifeTime = 10;

  AudioSource* getSfx = nullptr;

  void SetOnGiftBox(Vec3 pos);
  // Parks the box out of reach; `isGet` says that the tank has picked it up.
  void DisableGiftBox(bool isGet);
  bool GetIsActive() const { return lifeTime > 0; }
  float TimeLeft() const { return lifeTime; }

  void Awake() override;
  void Update() override;

 private:
  // Runs down only while a wave is being fought.
  float lifeTime = -1;
};

}  // namespace brakkon
