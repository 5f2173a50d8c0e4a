#pragma once

#include <map>
#include <set>
#include <string>

#include "platform/online/http.h"

namespace brakkon {

// How a scripted service answers one kind of request. Delays are in seconds of the fake clock.
struct Reply {
  bool succeeds = true;
  float delay = 0;
};

inline constexpr Reply kRefused = {.succeeds = false};
inline constexpr Reply kNeverAnswered = {.succeeds = false, .delay = 1e9f};

// How the world outside the game behaves. A change holds for the requests that follow it.
struct ServiceScripts {
  float adsInitializeDelay = 0;
  Reply rewardedLoad = {};  // On the desktop no ad ever loads.
  Reply interstitialLoad = {};
  std::set<std::string> emptyAdUnits = {};
  float adLength = 1;
  bool adIsWatchedToTheEnd = true;

  Reply signIn = {};
  Reply openSavedGame = {};
  Reply readSavedGame = {};
  Reply commitSavedGame = {};

  bool timeServerAnswers = true;                 // With the time of the fake clock.
  std::map<std::string, HttpResponse> web = {};  // By address; any other address fails.
  float webDelay = 0;

  std::string locale = "en_US";
  std::string country = "US";
  std::string identifier = "0123456789abcdef0123456789abcdef";
  std::set<std::string> installedPackages = {};
};

}  // namespace brakkon
