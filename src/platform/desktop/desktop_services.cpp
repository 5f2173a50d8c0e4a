/*
 * Builds the desktop's services as members of one object and lends them out as a Platform full of
 * pointers. Members are made in the order the class declares them, so `files_`, `saveFailures_`
 * and `answers_` exist before the services that are given them, and outlive them.
 */
#include "platform/desktop/desktop_services.h"

#include <random>

#include "platform/desktop/folders.h"
#include "platform/desktop/libnotify_tray.h"

namespace brakkon {

DesktopServices::DesktopServices()
    : resources_(FindResourceFolder()),
      settings_(LoadSettings(resources_)),
      files_(FindPlayerFolder()),
      preferences_(files_, &saveFailures_),
      http_(answers_),
      ads_(answers_),
      gameServices_(files_, clock_, answers_, &saveFailures_),
      notifications_(MakeLibnotifyTray(resources_.FullPath("art/app_icon.svg"))),
      device_(files_, DesktopDevice::UserLocaleName()) {}

Platform DesktopServices::MakePlatform() {
  // The pointers lead into this object, so it must stay in place while a Platform made here is in
  // use.
  return {.seed = std::random_device()(),
          .settings = &settings_,
          .clock = &clock_,
          .resources = &resources_,
          .files = &files_,
          .preferences = &preferences_,
          .saveFailures = &saveFailures_,
          .http = &http_,
          .images = &images_,
          .ads = &ads_,
          .gameServices = &gameServices_,
          .notifications = &notifications_,
          .analytics = &analytics_,
          .device = &device_};
}

}  // namespace brakkon
