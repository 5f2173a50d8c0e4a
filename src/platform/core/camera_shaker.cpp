/*
 * Sums all running shakes into one offset each frame and writes it as the object's local position
 * and rotation, which returns to zero when none are left.
 */
#include "platform/core/camera_shaker.h"

#include "platform/core/random.h"

namespace brakkon {

void CameraShaker::ShakeOnce(const Shake& shake) { shakes_.push_back({shake, EffectRandom().OnUnitSphere() * kPi}); }

void CameraShaker::LateUpdate() {
  // Rates that share no beat, so that the path never closes into a visible figure.
  constexpr Vec3 kAxisRates{1.0f, 1.27f, 0.83f};

  for (RunningShake& running : shakes_) running.time += Time::Delta();
  // Finished shakes go first, which also keeps a fade-out of 0 from being divided by below.
  std::erase_if(shakes_, [](const RunningShake& running) {
    return running.time >= running.shake.fadeIn + running.shake.fadeOut;
  });

  Vec3 offset = kZero;
  for (const auto& [shake, phase, time] : shakes_) {
    // Squared below: halfway through the fade-out, a quarter of the swing is left.
    const float strength = time < shake.fadeIn ? time / shake.fadeIn : 1 - (time - shake.fadeIn) / shake.fadeOut;
    offset +=
        glm::sin(phase + kAxisRates * (2 * kPi * shake.roughness * time)) * (shake.magnitude * strength * strength);
  }
  Owner().SetLocalPosition(offset * positionInfluence);
  Owner().SetLocalRotation(Euler(offset * rotationInfluence));
}

}  // namespace brakkon
