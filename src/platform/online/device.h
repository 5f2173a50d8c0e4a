#pragma once

#include <string>

namespace brakkon {

enum class PlatformKind { Desktop, Android, IPhone };

// What the game may ask of the machine that it runs on.
class Device {
 public:
  virtual ~Device() = default;

  virtual PlatformKind Kind() const = 0;

  // Language, region and script: "ja", "en_US", "zh_CN_#Hans".
  virtual std::string Locale() const = 0;

  // Two letters in either case, or the empty text when the country is not known.
  virtual std::string Country() const = 0;

  // What stands between the whole part of a number and its decimals.
  virtual std::string DecimalSeparator() const { return "."; }

  // The share of the screen's width or height, whichever is smaller, that notches and round corners leave free.
  virtual float SafeAreaShare() const { return 1; }

  // Unique to the installation, and at least 12 characters long.
  virtual std::string Identifier() = 0;

  // Throws `std::runtime_error` when the device cannot be asked.
  virtual bool IsInstalled(const std::string& packageName) const = 0;

  // Opens the browser or the store. An empty link does nothing.
  virtual void OpenUrl(const std::string& url) = 0;

  bool IsPhone() const { return Kind() != PlatformKind::Desktop; }

  // The system's language ("ko"), which need not be the one chosen in the game.
  std::string Language() const {
    const std::string locale = Locale();
    return locale.substr(0, locale.find('_'));
  }
};

}  // namespace brakkon
