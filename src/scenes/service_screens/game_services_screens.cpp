/*
 * Builds the achievements and leaderboard modals, which share one canvas order, and an object that
 * carries `LocalServicesScreens`. The widgets are laid out once, with the count and stage labels
 * left empty, and each controller gets pointers to the parts that change with the player's
 * progress. The fixed texts are key labels, so they need no pointer.
 */
#include "services/game_services_screens.h"

#include "platform/core/format.h"
#include "platform/core/log.h"
#include "scenes/service_screens/service_screens.h"
#include "scenes/ui/kit.h"

namespace brakkon {
namespace {

// The order is a contract: an entry's index picks the card's place, its slot in `medals` and, plus
// one, its text keys. "cube_shooter" at index 1 goes with "Achievement_2_title", so inserting a
// boss in the middle shifts the texts of those after it.
constexpr std::array kBosses{"dash", "cube_shooter", "chaser", "laser", "drop_the_cube", "tiny", "absorb", "snake"};

void BuildAchievements() {
  auto [screen, body, title] =
      AddModal<AchievementUIController>("AchievementUIController", CanvasOrder::GameServices,
                                        {.size = {1080, 620}, .titleKey = "Achievement_title", .icon = "ui/trophy"});
  screen.countText = &AddLabel(body, {}, Docked(anchor::kTopLeft, {26, 20}, {90, 38}),
                               {.size = text_size::kHeading, .color = palette::kGold});
  for (int i = 0; i < std::ssize(kBosses); ++i) {
    // Cards fill rows of four. For i = 5 the column is 1 and the row is 1, which gives x = -0.5 *
    // 258 = -129 and y = 96 - 262 = -166.
    Plate& card = AddRaisedPanel(body, {{(i % 4 - 1.5f) * 258, 96 - i / 4 * 262}, {244, 248}});
    Image& medal = AddIcon(card, fmt::format("achievements/{}", kBosses[i]), {{0, 46}, {132, 132}});
    // The lock is kept as an object, separate from the medal's image, so it can be switched off as
    // a whole while the medal stays.
    screen.medals.push_back({&medal, &AddIcon(card, "ui/lock", {{52, 2}, {44, 44}}).Owner()});
    AddKeyLabel(card, fmt::format("Achievement_{}_title", i + 1), {{0, -44}, {224, 32}}, {.size = 24});
    AddKeyLabel(card, fmt::format("Achievement_{}_text", i + 1), {{0, -88}, {224, 50}},
                {.size = 18, .color = palette::kQuiet, .wrap = true});
  }
}

void BuildLeaderboard() {
  auto [screen, body, title] = AddModal<LeaderboardUIController>(
      "LeaderboardUIController", CanvasOrder::GameServices,
      {.size = {700, 480}, .titleKey = "Leaderboard_title", .icon = "ui/leaderboard"});
  AddRays(body, {0, 62}, 240);
  AddIcon(body, "ui/trophy", {{0, 62}, {150, 150}});
  Plate& row = AddRaisedPanel(body, {{0, -92}, {620, 92}});
  // The player's entry and the "empty" text are siblings in the same row, so either can be shown
  // without touching the other.
  screen.entryUI = &AddGroup(row, "Entry");
  AddIcon(*screen.entryUI, "ui/crown", Docked(anchor::kLeft, {20, 0}, {56, 56}));
  AddKeyLabel(*screen.entryUI, "Leaderboard_you", Docked(anchor::kLeft, {92, 0}, {220, 40}),
              {.size = text_size::kHeading, .align = HorizontalAlign::Left});
  screen.stageText = &AddLabel(*screen.entryUI, {}, Docked(anchor::kRight, {26, 0}, {270, 48}),
                               {.size = text_size::kTitle, .color = palette::kGold, .align = HorizontalAlign::Right});
  screen.emptyUI =
      &AddKeyLabel(row, "Leaderboard_empty", Fill(14), {.color = palette::kBodyText, .wrap = true}).Owner();
  AddKeyLabel(body, "Leaderboard_info", {{0, -186}, {620, 54}},
              {.size = text_size::kSmall, .color = palette::kQuiet, .wrap = true});
}

}  // namespace

void BuildGameServicesScreens() {
  BuildAchievements();
  BuildLeaderboard();
  NewObject("LocalServicesScreens").Add<LocalServicesScreens>();
}

}  // namespace brakkon
