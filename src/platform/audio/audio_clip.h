#pragma once

#include <string_view>

namespace brakkon {

inline constexpr int kSampleRate = 44100;

enum class ClipKind {
  Single,    // Heard now and then, always at its own pitch.
  Repeated,  // Heard many times a second: its pitch wanders a little, and it gives way first in a crowd.
  Loop,      // A hum that lasts until it is stopped.
  Music,     // A stereo loop.
};

// Names a sound file. It knows its own length, so that a source behaves the same with or without a device.
struct AudioClip {
  std::string_view name{};
  float seconds = 0;
  ClipKind kind = ClipKind::Single;

  constexpr bool IsLooping() const { return kind == ClipKind::Loop || kind == ClipKind::Music; }
  constexpr bool operator==(const AudioClip&) const = default;
};

}  // namespace brakkon
