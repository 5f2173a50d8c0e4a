#pragma once

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

#include "platform/online/notifications.h"

namespace brakkon {

// Where due notifications appear.
class NotificationTray {
 public:
  virtual ~NotificationTray() = default;

  virtual void Show(const Notification& notification, const NotificationChannel& channel) = 0;
  virtual void CloseAll() = 0;
};

// Shows a notification if the game is still running when it is due. The waiting, and all talk with the tray, is done
// by a thread of its own, so a minimised game can sleep and a slow tray never holds up a frame.
class DesktopNotifications : public Notifications {
 public:
  explicit DesktopNotifications(std::unique_ptr<NotificationTray> tray) : tray_(std::move(tray)) {}

  void RegisterChannel(const NotificationChannel& channel) override;
  void Schedule(const Notification& notification, const std::string& channelId) override;
  void CancelAll() override;

 private:
  void Run(const std::stop_token& stop);

  std::unique_ptr<NotificationTray> tray_;
  std::map<std::string, NotificationChannel> channels_;

  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::multimap<std::chrono::system_clock::time_point, std::pair<Notification, NotificationChannel>> pending_;
  bool mustCloseAll_ = false;
  bool hasNews_ = false;
  std::jthread thread_;
};

}  // namespace brakkon
