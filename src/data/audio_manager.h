#pragma once

#include <vector>

#include "platform/core/component.h"

namespace brakkon {

class AudioSource;

// Plays one music track at a time and the two sounds of the interface, and applies the player's two sound switches.
// Effects are silenced through the listener's volume, which music ignores, so the switches are independent.
class AudioManager : public Component, public Singleton<AudioManager> {
 public:
  void Awake() override;
  void Start() override;

  // Tracks are numbered in the order in which they are added.
  void AddBgmAudioSource(AudioSource* source);
  // Starts the track from its beginning.
  void PlayBgm(int index);
  void SetBgmVolume(float volume);

  bool IsBgmMute() const;
  void SetMute(bool isMute);
  bool IsSfxMute() const;
  void SetSfxMute(bool isMute);

  void PlayButtonSfx();
  void PlayPopupSfx();

  AudioSource* popupSfx = nullptr;
  AudioSource* buttonSfx = nullptr;
  float bgmVolume = 1;

 private:
  // The tracks belong to a scene, and go when it does.
  std::vector<AudioSource*> Tracks() const;

  std::vector<Handle<AudioSource>> bgmList;
};

}  // namespace brakkon
