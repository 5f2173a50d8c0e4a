/*
 * Implements the pieces that the run's screens share, with two small components behind them.
 * Entrance replays a spring-up animation for each opening of the panel, and Prompt shows a hint
 * while another text is empty.
 */
#include "scenes/run_screens/pieces.h"

#include "platform/core/tween.h"
#include "scenes/ui/flourishes.h"
#include "screens/panel_controller.h"

namespace brakkon {
namespace {

class Entrance : public Component {
 public:
  explicit Entrance(float wait) : delay(wait) {}

  // The panel is used in each LateUpdate, so a piece given to SpringIn has to sit below a
  // PanelController.
  void Start() override { panel = Owner().GetInParent<PanelController>(); }
  // Forgetting the count makes the entrance play again when the piece is hidden and shown within
  // one opening.
  void OnDisable() override { seenOpening = 0; }

  // Late, so that the piece is not drawn at full size in the frame in which it appears.
  void LateUpdate() override {
    if (seenOpening == panel->OpenCount()) return;
    seenOpening = panel->OpenCount();
    // An entrance still under way would go on changing the scale.
    Tween(Owner()).Cancel();
    Owner().SetLocalScale(kZero);
    // Real time lets the piece appear while game time stands still.
    Tween(Owner()).Scale(kOne, {.duration = 0.28f, .delay = delay, .ease = Ease::OutBack, .realTime = true});
  }

 private:
  float delay;
  PanelController* panel = nullptr;
  int seenOpening = 0;
};

class Prompt : public Component {
 public:
  Prompt(const Text& awaitedText, Text& promptText) : awaited(awaitedText), prompt(promptText) {}

  void LateUpdate() override { prompt.SetEnabled(awaited.text.empty()); }

 private:
  const Text& awaited;
  Text& prompt;
};

}  // namespace

void SpringIn(Host piece, float delay) { piece.object.Add<Entrance>(delay); }

void AddResultEmblem(Host body, std::string_view art, Color color) {
  constexpr Vec2 kEmblemAt{0, 240};
  AddRays(body, kEmblemAt, 520, color);
  Object& emblem = AddGroup(body, "Emblem", {kEmblemAt, {156, 156}});
  // The icon pulses and the group around it springs up, so the entrance never touches the scale of
  // the pulsing object.
  Pulse(AddIcon(emblem, art, Fill()), 1.05f, 1.6f);
  SpringIn(emblem, 0.15f);
}

RunLabels AddRunLabels(Row& row, float size) {
  // Takes the row's height now, so the row needs its size beforehand.
  const Box box{.size = {420, row.size.y}};
  return {.stageText = &AddLabel(row, {}, box, {.size = size, .color = palette::kQuiet}),
          .challengeModeLevelText = &AddKeyLabel(row, "Challenge_level", box, {.size = size, .color = palette::kLilac}),
          .waveText = &AddLabel(row, {}, box, {.size = size})};
}

void AddPrompt(Text& text, std::string key) {
  Text& prompt = *AddKeyLabel(text, std::move(key), Fill(), {.size = 22, .color = palette::kQuiet, .wrap = true}).text;
  text.Owner().Add<Prompt>(text, prompt);
}

}  // namespace brakkon
