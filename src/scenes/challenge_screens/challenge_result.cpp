/*
 * Builds the modal that ends a challenge: one screen holding two outcome groups, a clear with its
 * reward and a failure with a retry, which share emblem, title and panel layout through one
 * helper. Labels, buttons, confetti and sounds are handed to SpecialModeResultUIController as
 * pointers. Neither group is hidden here, so choosing between them is left to whoever holds those
 * pointers.
 */
#include "scenes/challenge_screens/challenge_screens.h"
#include "scenes/run_screens/pieces.h"
#include "scenes/sounds/sounds.h"
#include "scenes/ui/kit.h"
#include "screens/challenge/special_mode_result_ui_controller.h"

namespace brakkon {
namespace {

// The failure sets two of these side by side at x -176 and 176: with half a width of 164 they span
// -340 to -12 and 12 to 340, a gap of 24.
constexpr Vec2 kButtonSize{328, 84};
constexpr float kButtonY = -238;
// Of the well, within the panel.
constexpr Box kDetailBox{{0, -72}, {632, 138}};

// The player's thumbs are still busy where these appear.
Button* AddLateButton(Host block, std::string name, float x, const ButtonLook& look) {
  Button* button = AddButton(block, std::move(name), {{x, kButtonY}, kButtonSize}, look);
  SpringIn(*button, 0.25f);
  return button;
}

// The colour goes to both emblem and title, and the returned group is where the caller adds what
// differs.
Object& AddOutcome(Host body, std::string name, std::string_view art, std::string titleKey, Color color) {
  Object& block = AddGroup(body, std::move(name));
  AddResultEmblem(block, art, color);
  SpringIn(AddKeyLabel(block, std::move(titleKey), kResultTitleBox,
                       {.size = text_size::kHuge, .color = color, .outlined = true}),
           0.08f);
  AddPanel(block, kResultPanelBox, {.radius = 26});
  return block;
}

}  // namespace

void BuildChallengeResult() {
  auto [result, body, title] = AddModal<SpecialModeResultUIController>(
      "SpecialModeResultUIController", CanvasOrder::ChallengeResult, {.closeButton = false});
  result.confettiFx = &AddConfetti(body);

  Object& clear = AddOutcome(body, "clearUI", "ui/trophy", "Challenge_clear", palette::kGold);
  result.clearUI = &clear;
  Plate& reward = AddWell(clear, kDetailBox);
  AddGlow(reward, {.size = {520, 170}}, palette::kSky.WithAlpha(0.18f));
  result.rewardText = &AddAmount(reward, "ui/gear", {}, {.size = {480, 88}}, {.size = 72});
  result.okButton = AddLateButton(clear, "okButton", 0, {.key = "Button_Continue"});
  result.clearSfx = &AddSound(result.Owner(), sound::kStageClear);

  // Only a failure offers the free retry; after a clear it would pay gears without end.
  Object& failed = AddOutcome(body, "failedUI", "ui/skull", "Challenge_failed", palette::kAlert);
  result.failedUI = &failed;
  AddKeyLabel(AddWell(failed, kDetailBox), "Challenge_failed_txt", Fill(24),
              {.color = palette::kBodyText, .wrap = true});
  result.failedOkButton = AddLateButton(failed, "failedOkButton", -176,
                                        {.color = ButtonColor::Navy, .icon = "ui/home", .key = "Button_Continue"});
  result.retryButton = AddLateButton(failed, "retryButton", 176, {.icon = "ui/retry", .key = "Button_retry"});
  result.failedSfx = &AddSound(result.Owner(), sound::kGameOver);

  // Hangs on the body, not on an outcome, so the one label serves both. Its lower edge at 32 - 22
  // = 10 stays clear of the detail well, whose top is at -72 + 69 = -3.
  result.levelText =
      &AddKeyLabel(body, {}, {{0, 32}, {600, 44}}, {.size = text_size::kHeading, .color = palette::kLilac});
}

}  // namespace brakkon
