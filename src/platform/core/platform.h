#pragma once

#include <cstdint>

namespace brakkon {

class Ads;
class Analytics;
class AudioOutput;
class Clock;
class Device;
class Files;
class GameServices;
class Http;
class ImageCodec;
class Notifications;
class Preferences;
class Resources;
class SaveFailures;
class TextMeasurer;
struct Settings;

// Everything that the game reaches outside itself. Whoever starts the engine owns these and outlives it.
struct Platform {
  uint64_t seed = 1;
  const Settings* settings = nullptr;
  Clock* clock = nullptr;
  Resources* resources = nullptr;
  Files* files = nullptr;
  Preferences* preferences = nullptr;
  // Which progress files failed their latest save; null where nobody tells the player.
  SaveFailures* saveFailures = nullptr;
  Http* http = nullptr;
  ImageCodec* images = nullptr;
  Ads* ads = nullptr;
  GameServices* gameServices = nullptr;
  Notifications* notifications = nullptr;
  Analytics* analytics = nullptr;
  Device* device = nullptr;
  // Null where there is no sound.
  AudioOutput* audio = nullptr;
  // Null where there are no fonts; sizes are then estimated.
  TextMeasurer* textMeasurer = nullptr;
};

// The running game's platform.
const Platform& Outside();

}  // namespace brakkon
