/*
 * Builds the settings modal in two columns: switches above the save card on the left, and a list
 * of links on the right. `BuildSettings` makes the modal, then passes the controller to one helper
 * per area, which fills in that area's pointers. Widgets for alternative states are all built at
 * once, often in the same place, and the controller chooses between them. The device and the
 * configured links decide some texts and whether the social button shows.
 */
#include "platform/storage/settings.h"

#include "platform/core/platform.h"
#include "platform/online/device.h"
#include "scenes/settings_screens/settings_screens.h"
#include "scenes/ui/kit.h"
#include "screens/settings/setting_ui_controller.h"

namespace brakkon {
namespace {

constexpr Vec2 kSwitchSize{140, 132};
constexpr Box kSwitchIcon{{0, 14}, {68, 68}};
constexpr float kLeftColumn = -240;
constexpr float kRightColumn = 240;

// Place 1 is the middle of the left column, with 0 and 2 on either side: x is -394, -240 and -86.
// The step of 154 leaves 14 between tiles 140 wide.
Box SwitchBox(int place) { return {{kLeftColumn + 154 * (place - 1), 130}, kSwitchSize}; }

// A tile with two sprite switches, one for its colour and one for its icon. The "off" icon is
// found by name, so "ui/music" needs a "ui/music_off" beside it.
SettingUIController::MuteToggle AddMuteToggle(Host body, std::string name, int place, const std::string& art,
                                              std::string key) {
  const ButtonParts tile = AddTile(body, std::move(name), SwitchBox(place), {}, std::move(key), ButtonColor::Navy);
  return {.button = tile,
          .buttonSprite = &AddColorSwitch(tile, {ButtonColor::Navy, ButtonColor::Card}),
          .iconSprite = &AddSwitchIcon(tile, {art, art + "_off"}, kSwitchIcon)};
}

void AddSwitches(SettingUIController& settings, Host body) {
  settings.bgm = AddMuteToggle(body, "bgmButton", 0, "ui/music", "Setting_music");
  settings.sfx = AddMuteToggle(body, "sfxButton", 1, "ui/sound", "Setting_sound");
  // Unlike the mute tiles, this one has two separate icons on the same spot, handed over as
  // objects to be shown in turn.
  const ButtonParts push = AddTile(body, "pushButton", SwitchBox(2), {}, "Setting_push", ButtonColor::Navy);
  settings.pushButton = push;
  settings.onUI = &AddIcon(push, "ui/bell", kSwitchIcon).Owner();
  settings.offUI = &AddIcon(push, "ui/bell_off", kSwitchIcon).Owner();
}

void AddCloudSave(SettingUIController& settings, Host body) {
  // On the desktop the "cloud" is a profile in the player's folder, and the texts say so.
  const bool isPhone = Outside().device->IsPhone();
  Plate& card = AddRaisedPanel(body, {{kLeftColumn, -98}, {448, 280}});
  AddKeyLabel(card, isPhone ? "Setting_cloud" : "Setting_profile", {{0, 108}, {410, 36}},
              {.size = text_size::kHeading});
  AddKeyLabel(card, isPhone ? "Setting_cloud_info" : "Setting_profile_info", {{0, 52}, {410, 66}},
              {.size = text_size::kSmall, .color = palette::kQuiet, .wrap = true});
  settings.lastSaveTimeText =
      &AddAmount(AddWell(card, {{0, -12}, {408, 46}}), "ui/clock", {}, {.size = {380, 28}}, {.size = 22});

  constexpr float kButtonY = -88;
  const ButtonLook signIn{.color = ButtonColor::Green, .icon = "ui/profile", .key = "Setting_sign_in"};
  // Both sign-in buttons fill the strip that save and load share: those two reach from -204 to
  // 204, the same 408 in width. They keep separate pointers, so the controller can pick by
  // platform and state.
  settings.aosAuthenticateButton = AddButton(card, "aosAuthenticateButton", {{0, kButtonY}, {408, 68}}, signIn);
  settings.iosAuthenticateButton = AddButton(card, "iosAuthenticateButton", {{0, kButtonY}, {408, 68}}, signIn);
  settings.saveButton = AddButton(card, "saveButton", {{-105, kButtonY}, {198, 68}},
                                  {.color = ButtonColor::Green, .icon = "ui/cloud_save", .key = "Setting_save"});
  settings.loadButton = AddButton(card, "loadButton", {{105, kButtonY}, {198, 68}},
                                  {.color = ButtonColor::Purple, .icon = "ui/cloud_load", .key = "Setting_load"});
}

// Stacks the links from the top down, so the order of the calls is the order on screen.
void AddLinks(SettingUIController& settings, Host body) {
  float y = 160;
  const auto add = [&](std::string name, std::string icon, std::string key) -> Button* {
    // `std::exchange` gives this button the current height and lowers `y` for the next one: 160,
    // 74, -12 and so on.
    return AddButton(body, std::move(name), {{kRightColumn, std::exchange(y, y - 86)}, {448, 72}},
                     {.color = ButtonColor::Navy, .icon = std::move(icon), .key = std::move(key)});
  };
  settings.howToPlayButton = add("howToPlayButton", "ui/help", "Help_title");
  settings.languageButton = add("languageButton", "ui/language", "Language_title");
  settings.helpButton = add("helpButton", "ui/support", "Support_title");
  settings.facebookButton = add("facebookButton", "ui/social", "Setting_social");
  // The button is built even without a page to open, so that the controller's pointer stays valid.
  // Hiding it gives its row back: `y` returns to -98, and the privacy button closes the gap.
  if (Outside().settings->socialPageUrl.empty()) {
    SetShown(settings.facebookButton, false);
    y += 86;
  }
  settings.gdprButton = add("gdprButton", "ui/privacy", "Consent_title");
}

}  // namespace

void BuildSettings() {
  auto [settings, body, title] =
      AddModal<SettingUIController>("SettingUIController", CanvasOrder::Settings,
                                    {.size = {1000, 600}, .titleKey = "Setting_title", .icon = "ui/settings"});
  AddIcon(body, "logo", {{kRightColumn, -186}, {200, 72}});
  AddSwitches(settings, body);
  AddCloudSave(settings, body);
  // Each helper adds its widgets straight to the body, at fixed places, so the areas do not depend
  // on one another's layout.
  AddLinks(settings, body);
  settings.versionText =
      &AddLabel(body, {}, {{kRightColumn, -266}, {300, 24}}, {.size = text_size::kTiny, .color = palette::kQuiet});
}

}  // namespace brakkon
