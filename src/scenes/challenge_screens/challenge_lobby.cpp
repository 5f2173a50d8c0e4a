/*
 * Lays out the lobby of the challenge mode: three level cards on the left, and abilities, reward
 * and play buttons in a column on the right. BuildChallengeLobby opens the modal and passes its
 * controller and body to the Add functions, each of which stores the widgets it makes in the
 * controller's fields. Texts that depend on the state of the game are created empty. The positions
 * are plain numbers that fit together, so one size can rarely be changed alone.
 */
#include "data/constants.h"
#include "scenes/challenge_screens/challenge_screens.h"
#include "scenes/ui/kit.h"
#include "screens/challenge/special_mode_ui_controller.h"

namespace brakkon {
namespace {

constexpr Vec2 kLevelSize{314, 138};
// The middle of the right column, which reaches from 165 - 418 = -253 to 583. The cards end at
// -426 + 157 = -269, which leaves 16 between them, and the panel's edge is at 608.
constexpr float kContentX = 165;
// Room for six abilities in a row.
constexpr float kContentWidth = 836;
// Shared by the three forms of the play area. Its lower edge, -211 - 46 = -257, is also that of
// the last card.
constexpr Box kPlayBox{{kContentX, -211}, {kContentWidth, 92}};

struct LevelLook {
  const char* buttonName;
  const char* art;
  Color color;
};

// Looked up by ModeLevel, so the entries have to stay in the order of that enum.
constexpr PerModeLevel<LevelLook> kLevels = {{{{"easyModeButton", "ui/difficulty_easy", palette::kGreen},
                                               {"normalModeButton", "ui/difficulty_normal", palette::kGold},
                                               {"hardModeButton", "ui/difficulty_hard", palette::kAlert}}}};

void AddLevelButton(SpecialModeUIController& challenge, Host body, ModeLevel level) {
  const LevelLook& look = kLevels[level];
  // Cards are 138 high and 153 apart, which leaves 15 between them. Their middles are at 118, -35
  // and -188.
  const ButtonParts card = AddButton(body, look.buttonName, {{-426, 118 - 153.0f * ToIndex(level)}, kLevelSize},
                                     {.color = ButtonColor::Card});
  challenge.modeButton[level] = card;
  AddIcon(card, look.art, Docked(anchor::kLeft, {18, 0}, {92, 92}));
  AddKeyLabel(card, std::string(ModeLevelTextKey(level)), {{54, 0}, {176, 44}},
              {.size = 34, .color = look.color, .align = HorizontalAlign::Left});
  challenge.remainTimeText[level] =
      &AddAmount(card, "ui/clock", {}, {{54, -38}, {176, 26}},
                 {.size = 22, .color = palette::kBodyText, .align = HorizontalAlign::Left});
  // The parent holds the clock as well as the text, so hiding it hides both. The text has to be
  // made first.
  challenge.remainUI[level] = challenge.remainTimeText[level]->Owner().Parent();

  // Added after the art and the labels so that it lies over them. The lock is its child and comes
  // and goes with it.
  Shape& shade = AddWidget<Shape>(card.body->face->Owner(), "Locked", Fill(2),
                                  BoxStyle{.fill = palette::kWell.WithAlpha(0.6f), .radius = 18});
  // Centred on the art below: the shade is inset by 2, so 2 + 34 + 28 = 64, the same as 18 + 46.
  AddIcon(shade, "ui/lock", Docked(anchor::kLeft, {34, 0}, {56, 56}));
  challenge.lockedUI[level] = &shade.Owner();
}

void AddAbilities(SpecialModeUIController& challenge, Host body) {
  Plate& well = AddWell(body, {{kContentX, 65}, {kContentWidth, 244}});
  AddKeyLabel(well, "Challenge_abilities", Docked(anchor::kTopLeft, {22, 18}, {390, 40}),
              {.size = 23, .color = palette::kQuiet, .align = HorizontalAlign::Left});
  challenge.refreshAdButton = AddButton(well, "refreshAdButton", Docked(anchor::kTopRight, {12, 12}, {180, 54}),
                                        {.color = ButtonColor::Navy, .icon = "ui/reroll", .key = "Challenge_reroll"});
  // Six icons of 108 with five gaps of 28 take 788 of the 836. A name may be 130 wide because the
  // icons are 136 apart.
  Row& row = AddWidget<Row>(well.Owner(), "Abilities", {{0, -14}, {kContentWidth, 108}}, 28.0f);
  for (size_t i = 0; i < challenge.abilityButtonList.size(); ++i) {
    challenge.abilityButtonList[i] =
        &AddAbilityIcon(row, "abilityButton" + std::to_string(i), {.size = {108, 108}}, {.nameWidth = 130});
  }
}

void AddReward(SpecialModeUIController& challenge, Host body) {
  Plate& well = AddWell(body, {{kContentX, -110}, {kContentWidth, 78}});
  AddKeyLabel(well, "Challenge_reward", Docked(anchor::kLeft, {22, 0}, {390, 40}),
              {.size = 23, .color = palette::kQuiet, .align = HorizontalAlign::Left});
  challenge.rewardText = &AddAmount(well, "ui/gear", {}, Docked(anchor::kRight, {22, 0}, {180, 52}),
                                    {.size = 40, .align = HorizontalAlign::Right});
}

// The play button, the pair of replay buttons and the locked button all lie on kPlayBox, so they
// are alternatives and would cover each other if shown together.
void AddPlayButtons(SpecialModeUIController& challenge, Host body) {
  challenge.playButton = AddButton(body, "playButton", kPlayBox, {.key = "Lobby_play"});

  // Half of 836 less 8 is 410, so the two buttons, docked to opposite sides, keep 16 between them.
  constexpr Vec2 kHalf{kContentWidth / 2 - 8, kPlayBox.size.y};
  Object& replay = AddGroup(body, "playNowUI", kPlayBox);
  challenge.playNowUI = &replay;
  challenge.adsPlayButton =
      AddRewardButton(replay, "adsPlayButton", Docked(anchor::kLeft, {}, kHalf),
                      {.color = ButtonColor::Green, .key = "Challenge_replay_free", .textSize = 28});
  challenge.gemPlayButton = AddButton(replay, "gemPlayButton", Docked(anchor::kRight, {}, kHalf),
                                      {.color = ButtonColor::Purple,
                                       .key = "Challenge_replay",
                                       .currency = "ui/gem",
                                       .price = std::to_string(Constants::challengeModeGemPlayCost),
                                       .textSize = 28});

  challenge.playLockedButton = AddButton(body, "playLockedButton", kPlayBox);
  challenge.playLockedButton->SetInteractable(false);
  // A child of the body and not of the locked button, so it has to be shown and hidden separately.
  Row& notice = AddWidget<Row>(body.object, "alretUI", {kPlayBox.at + Vec2(0, 3), {kContentWidth - 40, 60}}, 14.0f);
  challenge.alretUI = &notice.Owner();
  AddIcon(notice, "ui/lock", {.size = {46, 46}});
  challenge.alretText = &AddKeyLabel(notice, {}, {.size = {520, 60}}, {.size = 27});
}

}  // namespace

void BuildChallengeLobby() {
  auto [challenge, body, title] =
      AddModal<SpecialModeUIController>("SpecialModeUIController", CanvasOrder::Challenge,
                                        {.size = {1216, 560}, .titleKey = "Challenge_title", .icon = "ui/challenge"});
  for (int index = 0; index < kModeLevelCount; ++index) AddLevelButton(challenge, body, static_cast<ModeLevel>(index));
  // One frame for all three cards, without a position of its own. It stands out 5 above and below
  // a card, which fits in the gap of 15.
  challenge.checkImage = &AddSelectionFrame(body, {.size = kLevelSize + Vec2(14, 10)});
  AddAbilities(challenge, body);
  AddReward(challenge, body);
  AddPlayButtons(challenge, body);
  challenge.challengeModeInfoButton =
      AddIconButton(body, "challengeModeInfoButton", Docked(anchor::kTopLeft, {12, 11}, {54, 56}), "ui/info");
  // The -227 points the balloon at the info button: the button's middle is 12 + 27 = 39 from the
  // left and the balloon's is 6 + 260 = 266. Moving either one changes this number.
  challenge.infoUI = &AddBalloon(body, "Challenge_info", Docked(anchor::kTopLeft, {6, 80}, {520, 112}), -227);
}

}  // namespace brakkon
