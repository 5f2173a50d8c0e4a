#include "data/android_back_button_manager.h"
#include "data/audio_manager.h"
#include "data/loading_scene_manager.h"
#include "data/localization_parsing_manager.h"
#include "data/user_config.h"
#include "scenes/scenes.h"
#include "scenes/sounds/sounds.h"

namespace brakkon {
namespace {

void BuildAudioManager() {
  Object& object = NewObject("AudioManager");
  auto& audio = object.Add<AudioManager>();
  audio.buttonSfx = &AddSound(object, sound::kButton);
  audio.popupSfx = &AddSound(object, sound::kPopup);
}

}  // namespace

void BuildStartupScene() {
  NewObject("UserConfig").Add<UserConfig>();
  NewObject("LocalizationParsingManager").Add<LocalizationParsingManager>();
  NewObject("AndroidBackButtonManager").Add<AndroidBackButtonManager>();
  BuildAudioManager();
  NewObject("LoadingSceneManager").Add<LoadingSceneManager>();
}

}  // namespace brakkon
