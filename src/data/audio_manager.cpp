/*
 * Keeps the list of music tracks and applies the stored sound switches to them and to the
 * listener. Volume and music mute are set on each track, both when it is added and when a setting
 * changes, so tracks may be added before or after Start.
 */
#include "data/audio_manager.h"

#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/storage/preferences.h"

namespace brakkon {
namespace {

constexpr char kBgmMuteKey[] = "IsBgmMute";
constexpr char kSfxMuteKey[] = "IsSfxMute";
// Only these two are ever stored.
constexpr Preferences::Range kSwitch = {0, 1};

}  // namespace

void AudioManager::Awake() {
  // A second manager destroys its own object, so the first keeps its place across scenes.
  if (Instance) {
    Owner().Destroy();
    return;
  }
  BecomeInstance();
  Owner().KeepAcrossScenes();
}

void AudioManager::Start() {
  // Writes back the values just read, in order to apply them to the tracks and the listener.
  SetMute(IsBgmMute());
  SetSfxMute(IsSfxMute());
}

void AudioManager::AddBgmAudioSource(AudioSource* source) {
  source->ignoreListenerVolume = true;
  source->volume = bgmVolume;
  source->mute = IsBgmMute();
  bgmList.push_back(source);
}

void AudioManager::PlayBgm(int index) {
  const std::vector<AudioSource*> tracks = Tracks();
  for (AudioSource* track : tracks) track->Stop();
  tracks.at(index)->Play();
}

void AudioManager::SetBgmVolume(float volume) {
  bgmVolume = volume;
  for (AudioSource* track : Tracks()) track->volume = volume;
}

bool AudioManager::IsBgmMute() const { return Outside().preferences->GetInt(kBgmMuteKey, 0, kSwitch) != 0; }

void AudioManager::SetMute(bool isMute) {
  Outside().preferences->SetInt(kBgmMuteKey, isMute);
  for (AudioSource* track : Tracks()) track->mute = isMute;
}

bool AudioManager::IsSfxMute() const { return Outside().preferences->GetInt(kSfxMuteKey, 0, kSwitch) != 0; }

void AudioManager::SetSfxMute(bool isMute) {
  Outside().preferences->SetInt(kSfxMuteKey, isMute);
  Engine::Get<AudioListener>().volume = isMute ? 0 : 1;
}

void AudioManager::PlayButtonSfx() { buttonSfx->PlayOneShot(); }

void AudioManager::PlayPopupSfx() { popupSfx->PlayOneShot(); }

// Leaves out tracks whose scene is gone, so PlayBgm's index counts living ones only: after three
// dead tracks, the next one added is number 0.
std::vector<AudioSource*> AudioManager::Tracks() const {
  std::vector<AudioSource*> tracks;
  for (const Handle<AudioSource>& track : bgmList) {
    if (track) tracks.push_back(track.Get());
  }
  return tracks;
}

}  // namespace brakkon
