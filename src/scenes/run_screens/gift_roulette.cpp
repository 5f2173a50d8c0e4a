/*
 * Builds the gift roulette: a modal panel with a row of prize slots, a selection frame for the
 * roll and a button that starts the spin. The builder creates the widgets and stores pointers in
 * the controller to those it has to reach later. Order matters in one place: the roll is made from
 * the finished highlight and before the bulbs, because they read it at each draw to choose their
 * speed.
 */
#include "platform/ui/layout.h"
#include "scenes/run_screens/pieces.h"
#include "scenes/run_screens/run_screens.h"
#include "scenes/ui/kit.h"
#include "scenes/ui/slot_machine.h"
#include "screens/run/in_game_gift_ui_controller.h"

namespace brakkon {
namespace {

using RewardType = InGameGiftUIController::RewardType;

constexpr Vec2 kSlotSize{136, 184};
constexpr Box kPrizeBox{{0, 28}, {104, 104}};
constexpr int kSlotCount = ToIndex(RewardType::Count);

struct SlotLook {
  // Empty for an ability, whose picture changes.
  std::string_view art;
  const char* key;
  Color glow;
};

// The rows follow the order of the enum, since AddSlot finds its row by the reward's index.
// Reordering one without the other gives prizes the wrong picture and text.
constexpr EnumArray<RewardType, SlotLook> kSlotLooks{{{{"shop/gems_1", "Gift_gems", palette::kLilac},
                                                       {"shop/gems_2", "Gift_gems", palette::kLilac},
                                                       {"shop/gems_3", "Gift_gems", palette::kLilac},
                                                       {"shop/gold_1", "Gift_gold", palette::kGold},
                                                       {"shop/gold_2", "Gift_gold", palette::kGold},
                                                       {"shop/gold_3", "Gift_gold", palette::kGold},
                                                       {"", "", palette::kSky},
                                                       {"", "", palette::kSky}}}};

// A line of fairground bulbs, whose light runs faster while the roll is on.
class Bulbs : public Widget {
 public:
  explicit Bulbs(const SlotMachineRoll& slotRoll) : roll(slotRoll) {}

  // Every third bulb is lit, and the phase, 0 to 2, says which third. It advances 16 steps a
  // second during a roll and 3 otherwise. At 0.5 seconds into real time with a roll on, 8 mod 3 is
  // 2, so bulbs 2, 5, 8 and so on are lit.
  void Draw(Painter& painter, const Spot& spot) const override {
    constexpr int kCount = 33;
    constexpr int kPattern = 3;
    const int phase = static_cast<int>(std::fmod(Time::RealElapsed() * (roll.IsRolling() ? 16 : 3), kPattern));
    for (int i = 0; i < kCount; ++i) {
      // Dividing by kCount - 1 puts bulb 0 at one end of the line and bulb 32 exactly at the
      // other.
      const Vec2 centre = spot.Point({i / (kCount - 1.0f), 0.5f});
      const bool isLit = i % kPattern == phase;
      const BoxStyle bulb{
          .fill = isLit ? palette::kGold : palette::kPanelEdge, .radius = 6, .softness = isLit ? 2.0f : 0};
      painter.DrawBox(spot.toScreen, {centre - 6.0f, centre + 6.0f}, bulb, Tint(spot));
    }
  }

 private:
  // A reference, so the roll has to outlive the bulbs.
  const SlotMachineRoll& roll;
};

// No position is given, so all slots start at the row's origin; giftRectTransform keeps a pointer
// to each for placing it.
void AddSlot(InGameGiftUIController& roulette, Host row, RewardType kind) {
  const SlotLook& look = kSlotLooks[kind];
  Plate& slot = AddRaisedPanel(row, {.size = kSlotSize});
  AddGlow(slot, {kPrizeBox.at, {150, 150}}, look.glow.WithAlpha(0.3f));
  // Of the kinds without fixed art, Heal has its own pointer and any other goes to skillIconImage,
  // so another such kind would overwrite that pointer.
  if (look.art.empty()) {
    (kind == RewardType::Heal ? roulette.healIconImage : roulette.skillIconImage) =
        &AddSwitchIcon(slot, AbilityArt(), kPrizeBox);
  } else {
    AddIcon(slot, look.art, kPrizeBox);
  }
  roulette.rewardText[kind] =
      &AddKeyLabel(slot, look.key, {{0, -58}, {124, 54}}, {.size = text_size::kSmall, .wrap = true});
  roulette.giftRectTransform[kind] = &slot;
  // The slots spring up in turn: index 0 at once, index 7 after 0.21 seconds.
  SpringIn(slot, 0.03f * ToIndex(kind));
}

}  // namespace

void BuildGiftRoulette() {
  constexpr float kRowY = -4;
  auto [roulette, body, title] =
      AddModal<InGameGiftUIController>("InGameGiftUIController", CanvasOrder::GiftRoulette,
                                       {.size = {1252, 520}, .titleKey = "Gift_title", .icon = "ui/gift"});
  AddKeyLabel(body, "Gift_txt", {{0, 156}, {1100, 36}}, {.color = palette::kBodyText});
  Plate& track = AddWell(body, {{0, kRowY}, {1220, 264}});
  // The slots are placed from this one's middle, which is that of the first.
  Object& row = AddGroup(track, "Slots", {{-InGameGiftUIController::kSlotSpacing * (kSlotCount - 1) / 2, 0}});
  for (int kind = 0; kind < kSlotCount; ++kind) AddSlot(roulette, row, static_cast<RewardType>(kind));
  // At 152 by 200 the frame stands out 8 units on each side of a slot.
  Plate& highlight = AddSelectionFrame(row, {.size = kSlotSize + 16.0f});
  highlight.style.radius = 25;
  AddGlow(highlight, Fill(-20), palette::kGold.WithAlpha(0.3f));
  roulette.roll = &AddSlotMachineRoll(roulette, highlight);
  for (const float y : {115.0f, -115.0f})
    AddWidget<Bulbs>(track.Owner(), "Bulbs", {{0, y}, {1160, 12}}, *roulette.roll);
  roulette.prizeFx = &AddRewardBurst(row, {}, palette::kGold, "ui/star");
  // Comes to light when the spin hides the button.
  Pulse(
      AddKeyLabel(body, "Gift_spinning", {{0, -194}, {270, 50}}, {.size = text_size::kTitle, .color = palette::kGold}));
  roulette.rewardButton =
      AddRewardButton(body, "rewardButton", {{0, -196}, {320, 84}}, {.icon = "ui/reroll", .key = "Button_Spin"});
}

}  // namespace brakkon
