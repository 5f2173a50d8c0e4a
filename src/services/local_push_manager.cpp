/*
 * Schedules the local reminders and clears them when the player is back.
 * InitializePushNotification has to run before SendPushNotification, because it registers the
 * channel that each reminder is sent on.
 */
#include "services/local_push_manager.h"

#include "platform/core/clock.h"
#include "platform/online/notifications.h"
#include "services/persistent_service.h"

namespace brakkon {
namespace {

constexpr const char* kChannelId = "default_channel";
constexpr int kHighImportance = 4;

}  // namespace

LocalPushManager& LocalPushManager::SharedInstance() { return PersistentService<LocalPushManager>("LocalPushManager"); }

void LocalPushManager::InitializePushNotification() {
  Outside().notifications->RegisterChannel({.id = kChannelId,
                                            .name = "Default Channel",
                                            .description = "Generic notifications",
                                            .importance = kHighImportance});
  // Starting the game counts as a return too, so reminders left from an earlier run are dropped
  // here.
  Outside().notifications->CancelAll();
}

void LocalPushManager::SendPushNotification(const std::string& title, const std::string& body, double intervalSeconds) {
  // A duration in fractional seconds does not convert to whole units by itself, so it is rounded
  // to the nearest millisecond: 2.5004 seconds become 2500.
  const auto interval = std::chrono::round<std::chrono::milliseconds>(std::chrono::duration<double>(intervalSeconds));
  Outside().notifications->Schedule({.title = title,
                                     .text = body,
                                     .smallIcon = "icon_small",
                                     .largeIcon = "icon_large",
                                     .fireTime = Outside().clock->Now() + interval},
                                    kChannelId);
}

void LocalPushManager::OnApplicationPause(bool isPaused) {
  // Going to the background cancels nothing, so a reminder that is pending then can still fire
  // while the player is away.
  if (!isPaused) Outside().notifications->CancelAll();
}

}  // namespace brakkon
