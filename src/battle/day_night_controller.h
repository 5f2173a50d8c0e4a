#pragma once

#include <functional>

#include "platform/core/component.h"

namespace brakkon {

class DirectionalLight;

// The light at one hour of the day.
struct LightInfo {
  Color dirLightColor;
  Vec3 dirLightRotation = kZero;
  float dirLightIntensity = 1;
  float shadowStrength = 1;
  Color ambientColor;
};

// Blends the sun and the ambient light through a day of four keyframes.
class DayNightController : public Component {
 public:
  enum class DayNightTestMode { DayNightFix, CustomMinuteCycle };
  enum class DayNightState { Day, Night };

  DirectionalLight* dirLight = nullptr;
  LightInfo lightInfo_00;
  LightInfo lightInfo_06;
  LightInfo lightInfo_12;
  LightInfo lightInfo_18;
  DayNightTestMode dayNightMode = DayNightTestMode::CustomMinuteCycle;
  float dayNightCycleMinute = 10;
  // The time of day, from 0 to 1; above 1 the light is left alone.
  float cycleNormalizeTime = 0.5f;
  // Hours.
  int changeToDay = 6;
  int changeToNight = 18;
  DayNightState CurrentDayNightState = DayNightState::Day;
  std::function<void(DayNightState)> OnChangeDayNight;

  void Update() override;

 private:
  void BlendLight();
  void CheckDayNight();

  float dayNightCheckTime = 0;
};

}  // namespace brakkon
