/*
 * Callers put notifications in a map sorted by due time, and one worker thread sleeps until the
 * first is due, then hands it to the tray. `mutex_` guards that map and both flags; the worker
 * lets go of it before calling the tray.
 */
#include "platform/desktop/desktop_notifications.h"

#include <utility>

namespace brakkon {

void DesktopNotifications::RegisterChannel(const NotificationChannel& channel) { channels_[channel.id] = channel; }

void DesktopNotifications::Schedule(const Notification& notification, const std::string& channelId) {
  const std::lock_guard lock(mutex_);
  pending_.insert({notification.fireTime, {notification, channels_[channelId]}});
  hasNews_ = true;
  wake_.notify_one();
  // The worker starts with the first notification.
  if (!thread_.joinable()) thread_ = std::jthread([this](std::stop_token stop) { Run(stop); });
}

void DesktopNotifications::CancelAll() {
  const std::lock_guard lock(mutex_);
  pending_.clear();
  // The worker does the closing, so it comes after a Show already under way.
  mustCloseAll_ = true;
  hasNews_ = true;
  wake_.notify_one();
}

void DesktopNotifications::Run(const std::stop_token& stop) {
  const auto takeNews = [this] { return std::exchange(hasNews_, false); };
  while (!stop.stop_requested()) {
    std::unique_lock lock(mutex_);
    // Looked at before the map, so what is scheduled after CancelAll is shown after the closing
    // and stays up.
    if (std::exchange(mustCloseAll_, false)) {
      lock.unlock();
      tray_->CloseAll();
    } else if (pending_.empty()) {
      wake_.wait(lock, stop, takeNews);
    } else if (const auto next = pending_.begin()->first; next > std::chrono::system_clock::now()) {
      wake_.wait_until(lock, stop, next, takeNews);
    } else {
      const auto [notification, channel] = pending_.extract(pending_.begin()).mapped();
      lock.unlock();
      tray_->Show(notification, channel);
    }
  }
}

}  // namespace brakkon
