#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brakkon {

// One promoted game. Lists of countries are separated by '|'.
struct packageData {
  std::string AOS_ALLOW_CONTRY_CODE;
  std::string AOS_DENY_CONTRY_CODE;
  std::string IOS_ALLOW_CONTRY_CODE;
  std::string IOS_DENY_CONTRY_CODE;
  std::string AOS_PACKAGE;
  std::string iOS_APPID;
  std::string IMG_URL;
  bool isDeny = false;
};

// The maker's list of games to promote, under the names that its server uses. It is outside input.
struct MoreGameData {
  // Nothing for text that is not such a list.
  static std::optional<MoreGameData> Parse(std::string_view text);

  std::string DENY_APPID;
  std::string RATE;
  std::string BG_IMG_URL_ROW;
  std::string GOTIT_IMG_URL;
  std::string ICONBACK_IMG_URL;
  std::string MORE_IMG_URL;
  std::string START_IMG_URL;
  std::string X_IMG_URL;
  std::vector<packageData> PACKAGE;
};

bool ListContains(std::string_view list, std::string_view entry);
// Whether the game may be promoted on this device.
bool CheckAllowedApp(const packageData& package);

}  // namespace brakkon
