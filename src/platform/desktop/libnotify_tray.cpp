/*
 * Shows notifications through libnotify and keeps a handle to each one shown, so that CloseAll can
 * take them back.
 */
#include "platform/desktop/libnotify_tray.h"

#include <libnotify/notify.h>

#include <vector>

namespace brakkon {
namespace {

class LibnotifyTray : public NotificationTray {
 public:
  explicit LibnotifyTray(std::string iconPath) : icon_(std::move(iconPath)) {}

  void Show(const Notification& notification, const NotificationChannel& channel) override {
    constexpr int kDefaultImportance = 3;
    // Connects on first use. If that fails, the notification is dropped and the next call tries
    // again.
    if (!notify_is_initted() && !notify_init("Brakkon")) return;

    Bubble bubble(notify_notification_new(notification.title.c_str(), notification.text.c_str(), icon_.c_str()),
                  g_object_unref);
    // The desktop's highest urgency breaks through do-not-disturb, which no channel's importance asks for.
    notify_notification_set_urgency(
        bubble.get(), channel.importance < kDefaultImportance ? NOTIFY_URGENCY_LOW : NOTIFY_URGENCY_NORMAL);
    // Only a bubble that was really shown is kept; otherwise its reference is released on return.
    if (notify_notification_show(bubble.get(), nullptr)) shown_.push_back(std::move(bubble));
  }

  void CloseAll() override {
    // Closing comes before clearing, since clearing gives up the handles. Errors are ignored, so
    // one failure does not stop the rest.
    for (const Bubble& bubble : shown_) notify_notification_close(bubble.get(), nullptr);
    shown_.clear();
  }

 private:
  using Bubble = std::unique_ptr<NotifyNotification, void (*)(gpointer)>;

  std::string icon_;
  std::vector<Bubble> shown_;
};

}  // namespace

std::unique_ptr<NotificationTray> MakeLibnotifyTray(std::string iconPath) {
  return std::make_unique<LibnotifyTray>(std::move(iconPath));
}

}  // namespace brakkon
