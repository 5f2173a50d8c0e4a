#pragma once

#include <string>

#include "platform/core/platform.h"
#include "platform/online/game_services.h"

// The iPhone's key-value cloud store. Anywhere else it keeps nothing, and every key reads as the empty text.
namespace brakkon::iCloudKeyValueStoragePlugin {

inline void Initialize() { Outside().gameServices->InitializeCloudValues(); }

inline std::string LoadData(const std::string& key) { return Outside().gameServices->LoadCloudValue(key); }

inline void SaveData(const std::string& key, const std::string& value) {
  Outside().gameServices->SaveCloudValue(key, value);
}

}  // namespace brakkon::iCloudKeyValueStoragePlugin
