/*
 * Picks a playtest by the first word of the command line and hands it the remaining words. Every
 * command has the same signature, so adding one takes an entry in the table and a line in the
 * usage text. Failures travel as exceptions up to here and become the exit code.
 */
#include <fmt/core.h>

#include <cstdlib>
#include <exception>

#include "playtest/commands.h"

namespace {

constexpr char kUsage[] = R"(Drives the real game through touches and the back key, away from the player's own saves.

  playtest campaign [--seed N] [--stages N] [--buys yes|no] [--hands thumbs|keys]
  playtest compare [--what tanks|escorts|abilities|talents] [--only NAME] [--seed N] [--runs N]
                   [--stage N] [--level N]
  playtest monkey [--seed N] [--minutes N] [--platform desktop|android|iphone] [--record FILE|rich]
  playtest gallery --out DIR [--language CODE] [--size WxH] [--only AREA]
)";

}  // namespace

int main(int argc, char** argv) {
  using namespace brakkon;
  const std::map<std::string, void (*)(Arguments&)> commands{
      {"campaign", RunCampaign}, {"compare", RunCompare}, {"monkey", RunMonkey}, {"gallery", RunGallery}};
  // The count is tested first, since without a command there is no argv[1] to look up.
  if (argc < 2 || !commands.contains(argv[1])) {
    fmt::print(stderr, kUsage);
    return EXIT_FAILURE;
  }
  try {
    // Skips the program and the command: "playtest monkey --seed 3" passes on "--seed" and "3".
    Arguments arguments({argv + 2, argv + argc});
    commands.at(argv[1])(arguments);
  } catch (const std::exception& error) {
    fmt::print(stderr, "playtest {}: {}\n", argv[1], error.what());
    return EXIT_FAILURE;
  }
}
