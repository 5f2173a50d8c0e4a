#pragma once

#include <vector>

#include "platform/online/analytics.h"
#include "platform/online/device.h"
#include "platform/online/notifications.h"
#include "support/service_scripts.h"

namespace brakkon {

// A device that answers from the scripts and notes the links that it is asked to open.
class ScriptedDevice : public Device {
 public:
  std::vector<std::string> openedUrls;

  ScriptedDevice(const ServiceScripts& scripts, PlatformKind kind) : scripts_(scripts), kind_(kind) {}

  PlatformKind Kind() const override { return kind_; }
  std::string Locale() const override { return scripts_.locale; }
  std::string Country() const override { return scripts_.country; }
  std::string Identifier() override { return scripts_.identifier; }
  bool IsInstalled(const std::string& name) const override { return scripts_.installedPackages.contains(name); }
  void OpenUrl(const std::string& url) override {
    if (!url.empty()) openedUrls.push_back(url);
  }

 private:
  const ServiceScripts& scripts_;
  PlatformKind kind_;
};

class RecordedNotifications : public Notifications {
 public:
  std::vector<NotificationChannel> channels;
  std::vector<Notification> pending;

  void RegisterChannel(const NotificationChannel& channel) override { channels.push_back(channel); }
  void Schedule(const Notification& notification, const std::string& channelId) override {
    // A phone drops a notification for a channel that it does not know.
    if (!channels.empty() && channels.back().id == channelId) pending.push_back(notification);
  }
  void CancelAll() override { pending.clear(); }
};

class RecordedAnalytics : public Analytics {
 public:
  std::vector<std::string> events;  // "name", or "name parameter=value".

  void LogEvent(const std::string& name) override { events.push_back(name); }
  void LogEvent(const std::string& name, const std::string& parameter, const std::string& value) override {
    events.push_back(name + " " + parameter + "=" + value);
  }
};

}  // namespace brakkon
