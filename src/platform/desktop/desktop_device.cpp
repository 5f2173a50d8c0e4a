#include "platform/desktop/desktop_device.h"

#include <SDL.h>
#include <fmt/core.h>
#include <langinfo.h>
#include <locale.h>

#include <cstdlib>
#include <random>
#include <tuple>

#include "platform/core/log.h"
#include "platform/storage/files.h"

namespace brakkon {
namespace {

// A file of its own, so that it outlives a reset of the preferences.
constexpr const char* kIdentifierFile = "installation_id";
constexpr std::size_t kIdentifierLength = 32;

// A point when the locale is not installed.
std::string DecimalSeparatorOf(const std::string& localeName) {
  const locale_t locale = newlocale(LC_NUMERIC_MASK, localeName.c_str(), nullptr);
  if (!locale) return ".";
  std::string separator = nl_langinfo_l(RADIXCHAR, locale);
  freelocale(locale);
  return separator;
}

}  // namespace

DesktopDevice::DesktopDevice(Files& files, std::string_view localeName)
    : files_(files), decimalSeparator_(DecimalSeparatorOf(std::string(localeName))) {
  localeName = localeName.substr(0, localeName.find_first_of(".@"));
  const std::size_t separator = localeName.find('_');
  language_ = localeName.substr(0, separator);
  if (separator != std::string_view::npos) country_ = localeName.substr(separator + 1);
  if (language_.empty() || language_ == "C" || language_ == "POSIX") language_ = "en";
}

std::string DesktopDevice::UserLocaleName() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value && *value) return value;
  }
  return {};
}

std::string DesktopDevice::Locale() const {
  if (country_.empty()) return language_;
  const std::string locale = language_ + "_" + country_;
  if (locale == "zh_CN" || locale == "zh_SG") return locale + "_#Hans";
  if (locale == "zh_TW" || locale == "zh_HK" || locale == "zh_MO") return locale + "_#Hant";
  return locale;
}

std::string DesktopDevice::Identifier() {
  if (!identifier_.empty()) return identifier_;
  identifier_ = files_.Read(kIdentifierFile).value_or("").substr(0, kIdentifierLength);
  if (identifier_.size() == kIdentifierLength &&
      identifier_.find_first_not_of("0123456789abcdef") == std::string::npos) {
    return identifier_;
  }

  std::random_device random;
  identifier_.clear();
  while (identifier_.size() < kIdentifierLength) identifier_ += fmt::format("{:08x}", random());
  // One that cannot be kept still serves this launch; the write has logged why.
  std::ignore = files_.Write(kIdentifierFile, identifier_ + "\n");
  return identifier_;
}

void DesktopDevice::OpenUrl(const std::string& url) {
  if (url.empty()) return;
  // The desktop's opener would just as gladly take a local file or an option.
  if (!url.starts_with("https://") && !url.starts_with("http://")) {
    Log("Not opening {}: it is not a web address", url);
  } else if (SDL_OpenURL(url.c_str()) != 0) {
    Log("Cannot open {}: {}", url, SDL_GetError());
  }
}

}  // namespace brakkon
