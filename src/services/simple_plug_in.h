#pragma once

#include <string>

// What the game wants to know about the device.
namespace brakkon::SimplePlugIn {

// Two letters in lower case, or the empty text. The device is asked once per launch.
std::string GetCountryCode();

// The locale's language part; "zh-Hans" or "zh-Hant" for a Chinese locale that names its script.
std::string GetISOLanguageCode();

bool GetIsInstalled(const std::string& packageName);

}  // namespace brakkon::SimplePlugIn
