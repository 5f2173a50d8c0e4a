/*
 * Builds a throwaway installation of the game for each test, with a loopback server in place of
 * the real time server. The server is a member, so it already listens when the constructor writes
 * its address into the settings. Tests then store preferences, launch the process and read back
 * what it saved. The server's count of requests is what shows that a launched game has reached its
 * lobby.
 */
#include "app/installation.h"

#include <httplib.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "data/utility.h"
#include "platform/desktop/folders.h"
#include "platform/storage/base64.h"
#include "platform/storage/folder_files.h"
#include "platform/storage/read_file.h"

namespace brakkon {
namespace {

namespace fs = std::filesystem;

// Replaces what stands between the first `opening` and the `closing` after it.
void EditFile(const std::string& path, const std::string& opening, const std::string& value, char closing) {
  std::string text = ReadFile(path).value();
  const std::size_t found = text.find(opening);
  if (found == std::string::npos) throw std::runtime_error(fmt::format("{} holds no {}", path, opening));
  const std::size_t start = found + opening.size();
  // Opening the stream empties the file, so the text has to be read in full before. With
  // "<cube_hp>" and '<', a leaf "<cube_hp>3</cube_hp>" given 0.1 becomes "<cube_hp>0.1</cube_hp>".
  std::ofstream(path) << text.replace(start, text.find(closing, start) - start, value);
}

std::string HttpDate(std::time_t time) {
  std::tm fields{};
  char text[64];
  // The default time of 1'800'000'000 gives "Fri, 15 Jan 2027 08:00:00 GMT".
  return {text, std::strftime(text, sizeof text, "%a, %d %b %Y %H:%M:%S GMT", gmtime_r(&time, &fields))};
}

}  // namespace

LoopbackTimeServer::LoopbackTimeServer() : server_(std::make_unique<httplib::Server>()) {
  server_->Get("/", [this](const httplib::Request&, httplib::Response& response) {
    response.set_header("Date", HttpDate(now));
    ++requestCount;
    // Blocks for as long as the server is silent. The request has been counted by then, so
    // WaitForLobby works even without an answer.
    isSilent.wait(true);
  });
  // The system picks a free port, so servers of tests that run side by side do not collide.
  host = fmt::format("http://127.0.0.1:{}", server_->bind_to_any_port("127.0.0.1"));
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  while (!server_->is_running()) std::this_thread::yield();
}

LoopbackTimeServer::~LoopbackTimeServer() {
  // Handlers that wait in silence must be let go first, or the join below would not return.
  isSilent = false;
  isSilent.notify_all();
  server_->stop();
  thread_.join();
}

Installation::Installation() {
  const fs::path built = FindResourceFolder();
  fs::create_directories(ResourcePath(""));
  // A link would not do: the game looks for its resources beside the real file.
  fs::copy_file(built.parent_path() / "brakkon", folder_.Path() + "/bin/brakkon");
  for (const fs::path& entry : fs::directory_iterator(built)) {
    const std::string name = entry.filename();
    const bool isEdited = name == "settings.json" || name == "ConfigData";
    // What gets edited is copied, because a write through a link would change the built resources
    // themselves.
    isEdited ? fs::copy(entry, ResourcePath(name)) : fs::create_symlink(entry, ResourcePath(name));
  }
  EditFile(ResourcePath("settings.json"), R"("timeServerHost": ")", timeServer.host, '"');
}

void Installation::Rebalance(const std::map<std::string, std::string>& leaves) {
  for (const auto& [leaf, value] : leaves) {
    EditFile(ResourcePath("ConfigData/brakkon_tank.xml"), "<" + leaf + ">", value, '<');
  }
}

void Installation::Store(const decltype(HeadlessOptions::preferences)& preferences) {
  FolderFiles files(PlayerFolder());
  Preferences store(files);
  for (const auto& [key, value] : preferences) {
    const int* number = std::get_if<int>(&value);
    number ? store.SetInt(key, *number) : store.SetString(key, std::get<std::string>(value));
  }
  store.Flush();
}

void Installation::StoreOfflineStamp() {
  const DateTime now = DateTime().AddSeconds(static_cast<double>(timeServer.now));
  Store({{"IsOfflineSaved", 1}, {"OfflineTime", Utility::DateTimeToString(now)}});
}

Process Installation::Launch(const std::vector<std::string>& environment) {
  std::vector<std::string> command = {"env"};
  // Removed so that the tester's own desktop does not leak in. The variables in `environment` come
  // later in the command and can set them again.
  for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER", "SDL_AUDIODRIVER"}) {
    command.insert(command.end(), {"-u", variable});
  }
  command.insert(command.end(), {"XDG_DATA_HOME=" + folder_.Path(), "TZ=UTC", "LC_ALL=C", "no_proxy=*"});
  command.insert(command.end(), environment.begin(), environment.end());
  command.push_back(folder_.Path() + "/bin/brakkon");
  // Noted before the process starts, so that even its earliest request counts as new.
  requestsBeforeLaunch_ = timeServer.requestCount;
  return Process(command);
}

void Installation::WaitForLobby(Process& game) {
  game.WaitUntil("the lobby", [this] { return timeServer.requestCount > requestsBeforeLaunch_; });
}

std::string Installation::ReadPlayerFile(const std::string& name) const {
  return ReadFile(PlayerFolder() + "/" + name).value_or("");
}

Json Installation::SavedPreferences() const { return Json::Parse(ReadPlayerFile("preferences.json")).value(); }

UserData Installation::SavedRecord() const {
  return UserData::ByteArrayToObject(DecodeBase64(SavedPreferences()["GameData"].Text()).value());
}

}  // namespace brakkon
