/*
 * Reads the maker's list of promoted games from JSON and decides which of them this device may
 * show. Parse only copies the text fields and leaves isDeny false, and CheckAllowedApp judges one
 * package at a time by its country lists.
 */
#include "services/more_game_data.h"

#include <algorithm>
#include <ranges>

#include "platform/core/log.h"
#include "platform/core/platform.h"
#include "platform/online/device.h"
#include "platform/storage/json.h"
#include "platform/storage/settings.h"
#include "services/simple_plug_in.h"

namespace brakkon {
namespace {

// Each costs a download and a picture in memory.
constexpr size_t kMostPackages = 64;

// The values are matched to the fields of packageData by position, so their order must follow the
// struct.
packageData ReadPackage(const Json& entry) {
  return {entry["AOS_ALLOW_CONTRY_CODE"].Text(),
          entry["AOS_DENY_CONTRY_CODE"].Text(),
          entry["IOS_ALLOW_CONTRY_CODE"].Text(),
          entry["IOS_DENY_CONTRY_CODE"].Text(),
          entry["AOS_PACKAGE"].Text(),
          entry["iOS_APPID"].Text(),
          entry["IMG_URL"].Text()};
}

}  // namespace

std::optional<MoreGameData> MoreGameData::Parse(std::string_view text) {
  // Text that is not JSON becomes an empty value, which the check for the array then turns away.
  const Json list = Json::Parse(text).value_or(Json());
  if (!list["PACKAGE"].Is(Json::Kind::Array)) return std::nullopt;
  MoreGameData data{list["DENY_APPID"].Text(),       list["RATE"].Text(),
                    list["BG_IMG_URL_ROW"].Text(),   list["GOTIT_IMG_URL"].Text(),
                    list["ICONBACK_IMG_URL"].Text(), list["MORE_IMG_URL"].Text(),
                    list["START_IMG_URL"].Text(),    list["X_IMG_URL"].Text()};
  // Entries past the limit are not even looked at. Among the first 64, a single one that is not an
  // object rejects the whole list.
  for (const Json& entry : list["PACKAGE"].Items() | std::views::take(kMostPackages)) {
    if (!entry.Is(Json::Kind::Object)) return std::nullopt;
    data.PACKAGE.push_back(ReadPackage(entry));
  }
  return data;
}

// Compares whole pieces and minds the case: "KR|JP" contains "JP" but neither "J" nor "jp". An
// empty list contains nothing.
bool ListContains(std::string_view list, std::string_view entry) {
  return std::ranges::any_of(std::views::split(list, '|'),
                             [&](auto piece) { return std::ranges::equal(piece, entry); });
}

bool CheckAllowedApp(const packageData& package) {
  if (package.AOS_PACKAGE == Outside().settings->applicationId) {
    Log("This App is Mine : {}", package.AOS_PACKAGE);
    return false;
  }
  const bool isAndroid = Outside().device->Kind() == PlatformKind::Android;
  const std::string& allowed = isAndroid ? package.AOS_ALLOW_CONTRY_CODE : package.IOS_ALLOW_CONTRY_CODE;
  const std::string& denied = isAndroid ? package.AOS_DENY_CONTRY_CODE : package.IOS_DENY_CONTRY_CODE;
  const std::string country = SimplePlugIn::GetCountryCode();
  // With the country unknown, only a game without any country list passes.
  if (country.empty()) return allowed.empty() && denied.empty();
  // An allow list overrides the deny list: with "KR|JP" allowed, "JP" passes even if it is also
  // denied.
  return allowed.empty() ? !ListContains(denied, country) : ListContains(allowed, country);
}

}  // namespace brakkon
