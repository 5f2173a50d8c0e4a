#pragma once

#include <atomic>
#include <ctime>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "data/user_data.h"
#include "platform/storage/json.h"
#include "support/headless_game.h"
#include "support/process.h"
#include "support/temporary_folder.h"

namespace httplib {
class Server;
}

namespace brakkon {

// A web server on loopback whose Date header says what the test wants.
class LoopbackTimeServer {
 public:
  LoopbackTimeServer();
  ~LoopbackTimeServer();

  std::string host;
  std::atomic<std::time_t> now = 1'800'000'000;
  // A silent server takes requests and answers none.
  std::atomic<bool> isSilent = false;
  std::atomic<int> requestCount = 0;

 private:
  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
};

// A copy of the real executable beside its own resources, with a player's folder and a time server of its own.
class Installation {
 public:
  static inline const std::vector<std::string> kUnseen = {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy"};

  Installation();

  // Sets the first leaf of each name in the balance resource.
  void Rebalance(const std::map<std::string, std::string>& leaves);
  void Store(const decltype(HeadlessOptions::preferences)& preferences);
  // Makes it look as if the player had quit at the server's present time.
  void StoreOfflineStamp();

  // It sees no display but the one that `environment` names.
  Process Launch(const std::vector<std::string>& environment = kUnseen);
  // For a player with an offline stamp, whose lobby asks for the time.
  void WaitForLobby(Process& game);

  std::string ReadPlayerFile(const std::string& name) const;
  Json SavedPreferences() const;
  UserData SavedRecord() const;

  LoopbackTimeServer timeServer;

 private:
  std::string ResourcePath(const std::string& name) const { return folder_.Path() + "/bin/resources/" + name; }
  std::string PlayerFolder() const { return folder_.Path() + "/brakkon"; }

  TemporaryFolder folder_;
  int requestsBeforeLaunch_ = 0;
};

}  // namespace brakkon
