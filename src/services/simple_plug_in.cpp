/*
 * Answers the game's questions from the device, reshaping the country and language on the way. The
 * country is kept in an engine system, while the other answers are asked for anew at each call.
 */
#include "services/simple_plug_in.h"

#include <cctype>
#include <stdexcept>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/online/device.h"

namespace brakkon::SimplePlugIn {
namespace {

struct KnownCountry : System {
  std::string countryCode = Outside().device->Country();

  KnownCountry() {
    // Tolower is undefined for negative values, hence the unsigned cast.
    for (char& letter : countryCode) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  }
};

}  // namespace

std::string GetCountryCode() { return Engine::Get<KnownCountry>().countryCode; }

std::string GetISOLanguageCode() {
  const std::string language = Outside().device->Language();
  if (language != "zh") return language;
  for (const char* script : {"Hans", "Hant"}) {
    // Locale "zh-Hant-TW" gives "zh-Hant"; "zh-TW" names no script and stays "zh".
    if (Outside().device->Locale().find(script) != std::string::npos) return language + "-" + script;
  }
  return language;
}

bool GetIsInstalled(const std::string& packageName) {
  Log(" ********LaunchOtherApp ");
  try {
    return Outside().device->IsInstalled(packageName);
  } catch (const std::runtime_error& error) {
    Log("exception{}", error.what());
    return false;
  }
}

}  // namespace brakkon::SimplePlugIn
