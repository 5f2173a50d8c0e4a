#include <fmt/core.h>

#include <memory>
#include <mutex>

#include "battle/in_game_manager.h"
#include "benchmarks/probes.h"
#include "benchmarks/timed_game.h"
#include "loopback_server.h"
#include "platform/ui/queries.h"
#include "support/promotion.h"
#include "support/temporary_folder.h"

namespace brakkon {
namespace {

// As many games as a list may hold, each with a picture as large as one may be, as a small file.
constexpr int kGames = 64;
constexpr int kPictureSide = 2048;
constexpr double kPatienceMs = 60e3;
constexpr double kLoadingMs = 1.5e3;

enum class Visit { WithoutServer, UntilShown, QuitWhileLoading };

// A launch that meets a promotion server, into the lobby, until the popup can be shown, and out again.
void ProbePromotion(Visit visit) {
  const bool hasServer = visit != Visit::WithoutServer;
  const std::string picture = PlainPng(0x336699, kPictureSide);
  std::string list;
  std::mutex mutex;
  LoopbackServer server;
  server.Get(".*", [&](const httplib::Request& request, httplib::Response& response) {
    const std::scoped_lock lock(mutex);
    response.set_content(request.path == kPromotionListPath ? list : picture, "text/plain");
  });
  const std::string host = server.Start();
  std::vector<PromotedGame> games;
  for (int i = 0; i < kGames; ++i) games.push_back({fmt::format("game{:02}", i)});
  {
    const std::scoped_lock lock(mutex);
    list = PromotionList(host, games);
  }

  const TemporaryFolder folder;
  auto timed = std::make_unique<TimedGame>(
      RecordAt(3), Drawing::FlatOut,
      HeadlessOptions{.playerFolder = folder.Path(),
                      .editSettings = [&](Settings& settings) { settings.crossPromotionHost = hasServer ? host : ""; },
                      .picturesInRealTime = true,
                      .realWeb = true});
  double worst = 0;
  const auto step = [&] {
    const double start = Now();
    timed->game.Step();
    // The first frames compile the shaders, with or without a popup.
    if (Time::Frame() > 2) worst = std::max(worst, Now() - start);
  };
  const double start = Now();
  while (InGameManager::Instance == nullptr) step();
  while (visit == Visit::QuitWhileLoading && Now() - start < kLoadingMs) step();
  while (visit == Visit::UntilShown && Now() - start < kPatienceMs && !IsCanvasShown("MoreGamesUIController")) {
    for (int frame = 0; frame < 30; ++frame) step();
    // A tap, in frames of its own that are timed too.
    if (const auto button = FindButton("MainUIController/moreGameButton")) {
      timed->game.Press(button->center);
      step();
      timed->game.Release(button->center);
      step();
    }
  }
  if (visit == Visit::UntilShown) {
    fmt::print("figure shown_at_s {}\n", (Now() - start) / 1e3);
    for (int frame = 0; frame < 60; ++frame) step();
  }
  fmt::print("figure worst_frame_ms {}\n", worst);
  fmt::print("figure peak_mb {}\n", Megabytes("VmHWM:"));
  const double quitting = Now();
  timed->game.SetInBackground(true);
  timed.reset();
  fmt::print("figure quit_ms {}\n", Now() - quitting);
}

}  // namespace

void ProbePromotion(std::string_view name) {
  ProbePromotion(name == "promotion"        ? Visit::UntilShown
                 : name == "promotion_none" ? Visit::WithoutServer
                                            : Visit::QuitWhileLoading);
}

}  // namespace brakkon
