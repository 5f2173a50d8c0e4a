#pragma once

#include <string>

#include "platform/core/component.h"

namespace brakkon {

// Owns the reminder that calls the player back. Every return to the game clears it, so at most one is pending.
class LocalPushManager : public Component {
 public:
  static LocalPushManager& SharedInstance();

  void InitializePushNotification();
  void SendPushNotification(const std::string& title, const std::string& body, double intervalSeconds);

  void OnApplicationPause(bool isPaused) override;
};

}  // namespace brakkon
