/*
 * Builds the help modal as a stack of complete pages in the same place, with a next and a finish
 * button. The pages come from one table, and the controller gets them in table order to step
 * through. Each page carries its own row of dots, so switching pages is enough to move the gold
 * one. The choice between touch and keyboard texts is made once, while building.
 */
#include "platform/core/platform.h"
#include "platform/online/device.h"
#include "scenes/settings_screens/settings_screens.h"
#include "scenes/ui/kit.h"
#include "screens/settings/tutorial_ui_controller.h"

namespace brakkon {
namespace {

struct Page {
  const char* art;
  const char* titleKey;
  const char* textKey;
  // In place of `textKey` where there is a keyboard.
  const char* keyboardTextKey = nullptr;
};

// The order here is the order of the pages and of the dots. The last three have no keyboard text,
// so they read the same on each device.
constexpr Page kPages[] = {{"help/moving", "Help_move_title", "Help_move_text", "Help_move_keys"},
                           {"help/aiming", "Help_aim_title", "Help_aim_text", "Help_aim_keys"},
                           {"help/splitting", "Help_split_title", "Help_split_text"},
                           {"help/abilities", "Help_ability_title", "Help_ability_text"},
                           {"help/upgrades", "Help_upgrade_title", "Help_upgrade_text"}};

Object& AddPage(Host body, int index) {
  const Page& page = kPages[index];
  // Both conditions count: without the null check, a page with no keyboard text would pass a null
  // key on a desktop.
  const bool usesKeys = page.keyboardTextKey && !Outside().device->IsPhone();
  Object& group = AddGroup(body, "Page");
  AddIcon(group, page.art, {{0, 82}, {640, 300}});
  AddKeyLabel(group, page.titleKey, {{0, -100}, {760, 42}}, {.size = text_size::kHeading, .color = palette::kGold});
  AddKeyLabel(group, usesKeys ? page.keyboardTextKey : page.textKey, {{0, -160}, {780, 76}},
              {.size = 23, .color = palette::kBodyText, .wrap = true});
  for (int dot = 0; dot < std::ssize(kPages); ++dot) {
    // Five dots run from x = -366 to -246 in steps of 30, and stay clear of the button, whose left
    // edge is at -140.
    AddBadge(group, {{-366 + 30 * dot, -262}, {18, 18}}, dot == index ? palette::kGold : palette::kPanelEdge);
  }
  return group;
}

}  // namespace

void BuildHelpPages() {
  auto [help, body, title] = AddModal<TutorialUIController>(
      "TutorialUIController", CanvasOrder::Help, {.size = {860, 650}, .titleKey = "Help_title", .icon = "ui/help"});
  for (int i = 0; i < std::ssize(kPages); ++i) help.phaseUIObj.push_back(&AddPage(body, i));
  // The two buttons occupy the same spot, as they take turns.
  constexpr Box kButton{{0, -262}, {280, 76}};
  help.nextButton = AddButton(body, "nextButton", kButton, {.key = "Help_next"});
  help.finishButton = AddButton(body, "finishButton", kButton, {.key = "Help_finish"});
}

}  // namespace brakkon
