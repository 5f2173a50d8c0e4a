#pragma once

#include <chrono>
#include <string>

namespace brakkon {

struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  int importance = 3;  // From 0 (none) to 4 (high).
  bool canBypassDoNotDisturb = false;
  bool showsBadge = false;
  bool usesLights = false;
  bool vibrates = false;
  int lockScreenVisibility = 0;
};

struct Notification {
  std::string title;
  std::string text;
  std::string smallIcon;
  std::string largeIcon;
  std::chrono::system_clock::time_point fireTime;
};

// Messages that the device shows to the player at a later time.
class Notifications {
 public:
  virtual ~Notifications() = default;

  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  virtual void Schedule(const Notification& notification, const std::string& channelId) = 0;

  // Both the scheduled and the shown ones.
  virtual void CancelAll() = 0;
};

}  // namespace brakkon
