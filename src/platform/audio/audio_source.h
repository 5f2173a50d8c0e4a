#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"

namespace brakkon {

// Plays sounds for its object, in real time and from no particular place. It falls silent when the object is
// deactivated, and does not play on an inactive one. Changes to `volume` and `mute` also reach what already plays.
class AudioSource : public Component {
 public:
  AudioClip clip;
  bool loop = false;
  bool mute = false;
  float volume = 1;
  bool ignoreListenerVolume = false;

  ~AudioSource() override;

  // Plays the clip from its beginning, in place of an earlier Play.
  void Play();
  // Plays a clip once, over whatever else the source plays.
  void PlayOneShot() { PlayOneShot(clip); }
  void PlayOneShot(const AudioClip& oneShot);
  // These two cover the one-shots as well.
  void Stop();
  bool IsPlaying() const;

  void OnDisable() override { Stop(); }
};

}  // namespace brakkon
