/*
 * Runs the start-up sequence: Awake brings up the services, then Start loads the configuration and
 * the player's record and sets two things going side by side. One is the timed change to the main
 * scene, the other an optional sign-in followed by a look for a cloud save. Neither waits for the
 * other.
 */
#include "data/loading_scene_manager.h"

#include "data/constants.h"
#include "data/user_config.h"
#include "data/user_data.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/online/analytics.h"
#include "platform/online/device.h"
#include "services/admob_manager.h"
#include "services/icloud_key_value_storage_plugin.h"
#include "services/local_push_manager.h"
#include "services/mobile_social_platform_manager.h"
#include "services/platform_cloud_save.h"

namespace brakkon {
namespace {

constexpr float kStartupSeconds = 1;

// The answers usually come after the start-up scene has gone, so nothing here refers to it.
void SignInAndProbeCloud() {
  Log("Auto Auth");
  // Off a phone the cloud is asked at once, without signing in.
  if (!Outside().device->IsPhone()) {
    PlatformCloudSave::Instance().GetIsGameData(Constants::iCloudSaveDataKey, [] { Log("Data Checking Success"); }, {});
    return;
  }
  MobileSocialPlatformManager::Instance().Authenticate([](bool isSignedIn) {
    // Without a sign-in the cloud is not asked, and play goes on regardless.
    if (!isSignedIn) return;
    Log("GetIsGameData");
    PlatformCloudSave::Instance().GetIsGameData(Constants::iCloudSaveDataKey, {}, {});
  });
}

}  // namespace

void LoadingSceneManager::Awake() {
  AdmobManager::GetSharedInstance();
  LocalPushManager::SharedInstance().InitializePushNotification();
  MobileSocialPlatformManager::Instance().InitializeSocialPlatform();
}

void LoadingSceneManager::Start() {
  UserConfig::Instance->GetTankConfig();
  UserConfig::Instance->GetTankSkillConfig();
  iCloudKeyValueStoragePlugin::Initialize();
  UserData::LoadData();
  StartRoutine(LoadGameScene());
  Outside().analytics->LogEvent("dorvimble_lanch");
  // Asked after LoadData, so that the record is loaded before its sign-in setting is read.
  if (UserData::GetIsAutoSocialAuthenticate()) SignInAndProbeCloud();
}

Routine LoadingSceneManager::LoadGameScene() {
  co_await Seconds(kStartupSeconds);
  Engine::Current().LoadScene(kGameScene);
}

}  // namespace brakkon
