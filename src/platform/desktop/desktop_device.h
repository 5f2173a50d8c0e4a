#pragma once

#include <string_view>

#include "platform/online/device.h"

namespace brakkon {

class Files;

// A Linux desktop. Its language and country come from the locale, and it has no other package installed.
class DesktopDevice : public Device {
 public:
  // Takes a POSIX locale name such as "pt_BR.UTF-8".
  DesktopDevice(Files& files, std::string_view localeName);

  // The locale that the environment chooses for messages.
  static std::string UserLocaleName();

  PlatformKind Kind() const override { return PlatformKind::Desktop; }
  std::string Locale() const override;
  std::string Country() const override { return country_; }
  std::string DecimalSeparator() const override { return decimalSeparator_; }
  std::string Identifier() override;
  bool IsInstalled(const std::string&) const override { return false; }
  void OpenUrl(const std::string& url) override;

 private:
  Files& files_;
  std::string language_;
  std::string country_;
  std::string decimalSeparator_;
  std::string identifier_;
};

}  // namespace brakkon
