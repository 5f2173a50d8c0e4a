/*
 * Advances a normalized time of day, blends the light between four keyframes and announces the
 * change between day and night. Update moves the time only in the cycle mode, blends on each frame
 * while the time is not above 1, and looks for a change at intervals.
 */
#include "battle/day_night_controller.h"

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/graphics/lighting.h"

namespace brakkon {
namespace {

constexpr float kCheckInterval = 0.5f;
constexpr float kHoursPerDay = 24;
constexpr int kKeyframes = 4;

}  // namespace

void DayNightController::Update() {
  if (cycleNormalizeTime <= 1) {
    if (dayNightMode == DayNightTestMode::CustomMinuteCycle) {
      cycleNormalizeTime += Time::Delta() / (dayNightCycleMinute * 60);
    }
    BlendLight();
    if (dayNightCheckTime < 0) {
      CheckDayNight();
      dayNightCheckTime = kCheckInterval;
    }
    if (cycleNormalizeTime >= 1) cycleNormalizeTime = 0;
  }
  if (dayNightCheckTime >= 0) dayNightCheckTime -= Time::Delta();
}

void DayNightController::BlendLight() {
  const LightInfo* keyframes[kKeyframes] = {&lightInfo_00, &lightInfo_06, &lightInfo_12, &lightInfo_18};
  const float quarters = cycleNormalizeTime * kKeyframes;
  // The blend runs before the time wraps, so a time of 1.001 can arrive here; without the clamp it
  // would give index 4, past the last keyframe.
  const int quarter = std::clamp(static_cast<int>(quarters), 0, kKeyframes - 1);
  const LightInfo& from = *keyframes[quarter];
  // The last quarter leads back to the first keyframe: a time of 0.8 gives 3.2, which is 0.2 of
  // the way from 18 to 00.
  const LightInfo& to = *keyframes[(quarter + 1) % kKeyframes];
  const float t = quarters - quarter;

  dirLight->color = Lerp(from.dirLightColor, to.dirLightColor, t);
  dirLight->Owner().SetRotation(Lerp(Euler(from.dirLightRotation), Euler(to.dirLightRotation), t));
  dirLight->intensity = Lerp(from.dirLightIntensity, to.dirLightIntensity, t);
  dirLight->shadowStrength = Lerp(from.shadowStrength, to.shadowStrength, t);
  Engine::Get<Atmosphere>().ambient = Lerp(from.ambientColor, to.ambientColor, t);
}

void DayNightController::CheckDayNight() {
  // Hours 6 and 18 make the day run from 0.25 to 0.75, both ends excluded. changeToDay must be the
  // smaller, or it is night all the time.
  const bool isDay =
      changeToDay / kHoursPerDay < cycleNormalizeTime && cycleNormalizeTime < changeToNight / kHoursPerDay;
  const DayNightState state = isDay ? DayNightState::Day : DayNightState::Night;
  if (state == CurrentDayNightState) return;
  CurrentDayNightState = state;
  LogLine(isDay ? "Change to Day" : "Change to Night");
  Call(OnChangeDayNight, state);
}

}  // namespace brakkon
