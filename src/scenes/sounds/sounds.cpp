/*
 * Gives an object an audio source whose looping follows from the clip, not the caller.
 */
#include "scenes/sounds/sounds.h"

#include "platform/audio/audio_source.h"

namespace brakkon {

AudioSource& AddSound(Object& object, const AudioClip& clip) {
  AudioSource& source = object.Add<AudioSource>();
  source.clip = clip;
  source.loop = clip.IsLooping();
  return source;
}

}  // namespace brakkon
