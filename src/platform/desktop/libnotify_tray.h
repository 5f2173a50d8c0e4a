#pragma once

#include <memory>
#include <string>

#include "platform/desktop/desktop_notifications.h"

namespace brakkon {

// The desktop's own notifications, which carry the game's icon. Nothing connects to the desktop before the first one.
std::unique_ptr<NotificationTray> MakeLibnotifyTray(std::string iconPath);

}  // namespace brakkon
