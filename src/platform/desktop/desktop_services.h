#pragma once

#include "platform/core/platform.h"
#include "platform/desktop/curl_http.h"
#include "platform/desktop/desktop_device.h"
#include "platform/desktop/desktop_notifications.h"
#include "platform/desktop/sdl_image_codec.h"
#include "platform/desktop/system_clock.h"
#include "platform/online/answer_queue.h"
#include "platform/online/empty_ads.h"
#include "platform/online/local_game_services.h"
#include "platform/online/log_analytics.h"
#include "platform/storage/folder_files.h"
#include "platform/storage/preferences.h"
#include "platform/storage/resources.h"
#include "platform/storage/save_failures.h"
#include "platform/storage/settings.h"

namespace brakkon {

// Everything outside the game on a desktop, but for the window, the fonts and the sound. It must outlive the engine.
// Making it reads a few small files; whatever is slow starts on first use.
class DesktopServices {
 public:
  // Throws one clear line when the resources are missing or another copy of the game holds the player's folder.
  DesktopServices();

  // With a fresh seed. `audio` and `textMeasurer` are left to the caller.
  Platform MakePlatform();

  // Hands the services' answers to the game: call it before each frame. A minimised game need not, since
  // notifications are shown without it.
  void Poll() { answers_.Deliver(); }

 private:
  Resources resources_;
  Settings settings_;
  SystemClock clock_;
  FolderFiles files_;
  SaveFailures saveFailures_;
  Preferences preferences_;
  AnswerQueue answers_;
  CurlHttp http_;
  SdlImageCodec images_;
  EmptyAds ads_;
  LocalGameServices gameServices_;
  DesktopNotifications notifications_;
  LogAnalytics analytics_;
  DesktopDevice device_;
};

}  // namespace brakkon
