// The real executable in a window of a virtual X server, played with the mouse and the keys.

#include <gtest/gtest.h>

#include <bit>
#include <chrono>
#include <stdexcept>

#include "app/installation.h"
#include "platform/ui/queries.h"
#include "support/player.h"
#include "support/records.h"

namespace brakkon {
namespace {

using namespace std::chrono_literals;

// Small, so that the software renderer has little to fill.
constexpr glm::ivec2 kWindowSize{640, 360};
constexpr glm::ivec2 kScreenSize{1280, 720};

class VirtualDesktop {
 public:
  VirtualDesktop() {
    server_.WaitUntil("the display's number", [this] {
      const std::string output = "\n" + server_.Output();
      const std::size_t line = output.rfind('\n', output.size() - 2) + 1;
      if (!output.ends_with('\n') || !std::isdigit(output[line])) return false;
      variable = fmt::format("DISPLAY=:{}", std::stoi(output.substr(line)));
      return true;
    });
  }
  // Asked rather than killed, so that it removes its socket.
  ~VirtualDesktop() { server_.Terminate(); }

  // Gives what it prints.
  std::string Xdotool(const std::string& commands) const {
    Process tool({"env", variable, "sh", "-c", "xdotool " + commands});
    if (tool.WaitForExit() != 0) throw std::runtime_error(fmt::format("xdotool {}: {}", commands, tool.Output()));
    return tool.Output();
  }

  void Click(Vec2 point) const {
    Xdotool(fmt::format("mousemove {:.0f} {:.0f} click 1", point.x, kWindowSize.y - point.y));
  }

  std::string variable;

 private:
  Process server_{{"Xvfb", "-displayfd", "1", "-screen", "0", fmt::format("{}x{}x24", kScreenSize.x, kScreenSize.y),
                   "-nolisten", "tcp", "-noreset"}};
};

struct ButtonPlaces {
  Vec2 play;
  Vec2 ability;
  Vec2 select;
};

// A rehearsal without a window shows where to click.
ButtonPlaces FindButtonPlaces(HeadlessOptions options) {
  options.screenSize = kWindowSize;
  HeadlessGame game(options);
  Player player(game);
  const auto tap = [&](const char* screen, const char* button) {
    player.WaitFor(screen);
    const Vec2 place = FindButton(fmt::format("{}/{}", screen, button)).value().center;
    game.Tap(place);
    return place;
  };
  player.GoToLobby();
  return {.play = tap(Player::kLobby, "playButton"),
          .ability = tap(Player::kPick, "abilityButton0"),
          .select = tap(Player::kPick, "selectButton")};
}

// The tank is ringed with cubes that stand still, fall to one shot and destroy the tank at a touch. So the run can
// only be lost by driving into them, and only firing earns more gold than the few cubes that it can ram.
TEST(Executable, IsPlayedInAWindowWithMouseAndKeys) {
  constexpr int kMostRammed = 6;
  const HeadlessOptions saved = Saved(RecordAt(2));
  const ButtonPlaces places = FindButtonPlaces(saved);
  Installation installation;
  installation.Store(saved.preferences);
  installation.StoreOfflineStamp();
  // On its slow way to the ring the tank's fire sweeps some twenty cubes off the edge behind it, for a coin each.
  installation.Rebalance({{"wave_pop_1", "250"},
                          {"cube_gold", "1"},
                          {"cube_gold_per", "0"},
                          {"total_gold_per", "0"},
                          {"tank_gold", "1"},
                          {"tank_as", "0.08"},
                          {"cube_ms_a", "0"},
                          {"cube_ms_c", "0"},
                          {"cube_hp", "0.1"},
                          {"cube_dmg", "100000"},
                          {"tank_ms", "2"}});

  const VirtualDesktop desktop;
  Process game = installation.Launch({desktop.variable, "SDL_AUDIODRIVER=dummy"});
  game.WaitForOutput("Data Exist");
  desktop.Xdotool(fmt::format("search --name Brakkon windowmove 0 0 windowsize {} {} windowfocus --sync", kWindowSize.x,
                              kWindowSize.y));
  installation.WaitForLobby(game);
  desktop.Click(places.play);

  // Held keys take hold of the sticks as soon as the fight begins, and from then on the clicks reach nothing.
  desktop.Xdotool("keydown w d Down");
  const auto start = std::chrono::steady_clock::now();
  game.WaitUntil("the end of the run", [&] {
    if (game.Printed("Analytics: stage_2_fail")) return true;
    desktop.Click(places.ability);
    desktop.Click(places.select);
    // An ability may get the tank through the ring. It then turns back, after ever longer legs to suit any frame rate.
    const unsigned legs = (std::chrono::steady_clock::now() - start) / 20s + 1;
    desktop.Xdotool(std::bit_width(legs) % 2 ? "keyup s a keydown w d" : "keyup w d keydown s a");
    return false;
  });

  EXPECT_EQ(game.Terminate(), 0) << game.Output();
  EXPECT_GT(ToDouble(installation.SavedRecord().unlimitGold), kMostRammed);
}

// A full screen is the window manager's to give, as on any desktop.
TEST(Executable, SwitchesToTheFullScreenAndBackToTheWindow) {
  Installation installation;
  const VirtualDesktop desktop;
  Process manager({"env", desktop.variable, "openbox", "--startup", "echo managing"});
  manager.WaitForOutput("managing");
  Process game = installation.Launch({desktop.variable, "SDL_AUDIODRIVER=dummy"});
  game.WaitForOutput("Analytics: dorvimble_lanch");

  const std::string window = "search --limit 1 --name '^Brakkon$'";
  desktop.Xdotool(
      fmt::format("{} windowsize --sync {} {} windowactivate --sync", window, kWindowSize.x, kWindowSize.y));
  const auto awaitSize = [&](glm::ivec2 size) {
    const std::string geometry = fmt::format("Geometry: {}x{}", size.x, size.y);
    game.WaitUntil(geometry,
                   [&] { return desktop.Xdotool(window + " getwindowgeometry").find(geometry) != std::string::npos; });
  };
  desktop.Xdotool("key F11");
  awaitSize(kScreenSize);
  desktop.Xdotool("key alt+Return");
  awaitSize(kWindowSize);
  EXPECT_EQ(game.Terminate(), 0) << game.Output();
}

}  // namespace
}  // namespace brakkon
