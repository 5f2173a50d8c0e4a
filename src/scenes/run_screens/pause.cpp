/*
 * Builds the pause menu: a line with the run's progress, a grid of ability buttons, a panel with
 * details of an ability and the buttons to leave or resume. The grid and the panels share
 * kContentWidth, so their edges line up. The modal has no close button of its own.
 */
#include "scenes/run_screens/pieces.h"
#include "scenes/run_screens/run_screens.h"
#include "scenes/ui/kit.h"
#include "screens/run/pause_ui_controller.h"

namespace brakkon {
namespace {

constexpr int kColumns = 11;
constexpr int kRows = 2;
constexpr float kIconSide = 74;
constexpr float kIconStep = 85;
// From the left edge of the first icon to the right edge of the last: 10 * 85 + 74 = 924.
constexpr float kContentWidth = (kColumns - 1) * kIconStep + kIconSide;

// Fills the rows from left to right and from the top down, so a button's place in
// abilityIconButton gives its cell. Button 13 is in column 2 of row 1, at x = -425 + 170 = -255
// and y = 104 - 85 = 19. There are 22 cells, whatever the number of abilities.
void AddAbilityGrid(PauseUIController& pause, Host body) {
  constexpr Vec2 kFirst{-(kColumns - 1) * kIconStep / 2, 104};
  for (int i = 0; i < kColumns * kRows; ++i) {
    const Box box{kFirst + kIconStep * Vec2(i % kColumns, -(i / kColumns)), Vec2(kIconSide)};
    AddWell(body, box);
    pause.abilityIconButton.push_back(
        &AddAbilityIcon(body, "abilityIconButton" + std::to_string(i), box, {.isButton = true}));
  }
  // One frame serves the whole grid and starts at the body's centre, not on a cell.
  Plate& frame = AddSelectionFrame(body, {.size = Vec2(kIconSide + 12)});
  frame.style.radius = 21;
  pause.selectedImage = &frame;
}

}  // namespace

void BuildPause() {
  auto [pause, body, title] = AddModal<PauseUIController>(
      "PauseUIController", CanvasOrder::Pause, {.size = {1000, 600}, .titleKey = "Pause_title", .closeButton = false});

  Object& status = AddGroup(body, "Status", {{0, 186}, {kContentWidth, 44}});
  Row& where = AddWidget<Row>(status, "Labels", Docked(anchor::kLeft, {4, 0}, {700, 40}), 22.0f);
  where.gravity = 0;
  pause.labels = AddRunLabels(where, 28);
  pause.eliminatedCountText = &AddAmount(status, "ui/cube", {}, Docked(anchor::kRight, {4, 0}, {180, 40}),
                                         {.size = 28, .align = HorizontalAlign::Right});
  AddAbilityGrid(pause, body);

  Plate& details = AddRaisedPanel(body, {{0, -100}, {kContentWidth, 120}});
  pause.nameText = &AddKeyLabel(details, {}, {{0, 34}, {kContentWidth - 40, 34}});
  pause.infoText = &AddKeyLabel(details, {}, {{0, -16}, {kContentWidth - 40, 62}},
                                {.size = 22, .color = palette::kBodyText, .wrap = true});
  // The hint shows as long as infoText has no text.
  AddPrompt(*pause.infoText->text, "Ability_tap_hint");

  pause.exitButton = AddButton(body, "exitButton", {{-176, -230}, {328, 82}},
                               {.color = ButtonColor::Red, .icon = "ui/exit", .key = "Button_Leave_run"});
  const ButtonParts resume =
      AddButton(body, "resumeButton", {{176, -230}, {328, 82}}, {.icon = "ui/play", .key = "Button_Resume"});
  // Gives the icon the colour of the label beside it.
  resume.icon->color = resume.label->color;
  pause.resumeButton = resume;
}

}  // namespace brakkon
