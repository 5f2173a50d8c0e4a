#pragma once

#include <string>
#include <vector>

#include "platform/ui/button.h"
#include "scenes/ui/widgets.h"

// Buttons. Each is at least 52 high, and is named, since tests and bots find it by that name.
namespace brakkon {

// Yellow is the one main action of a screen, Purple is for gems and challenges, Green for rewards, Navy for the rest.
// Panel and Card are flat plates for use over the world and on a panel.
enum class ButtonColor { Yellow, Purple, Green, Navy, Red, Panel, Card };

// A button's lip, face and highlight. It sinks while pressed and turns grey while the button is not interactable.
class ButtonBody : public Widget {
 public:
  ButtonBody(Button& pressed, ButtonColor buttonColor);

  void Awake() override { Refresh(); }
  void SetColor(ButtonColor buttonColor);
  // These follow the colour and the greying.
  void AddInk(Text& text) { inked.push_back(&text); }
  void AddPicture(Image& image) { pictures.push_back(&image); }

  void Refresh();
  void Draw(Painter& painter, const Spot& spot) const override;

  Widget* face = nullptr;

 private:
  float Sink() const;

  Button& button;
  ButtonColor scheme;
  std::vector<Text*> inked;
  std::vector<Image*> pictures;
};

// What a button shows, from left to right; any of it may be left out.
struct ButtonLook {
  ButtonColor color = ButtonColor::Yellow;
  std::string icon;
  // The label, by key or as it stands.
  std::string key;
  std::string text;
  // A currency's art, such as "ui/gem", and the amount of it.
  std::string currency;
  std::string price;
  // Zero suits it to the button's height.
  float textSize = 0;
};

// A button's parts; those that its look left out are null. It converts to the Button, so that
// `screen.okButton = AddButton(...)` is all that most screens need, and to a Host for adding more to its face.
struct ButtonParts {
  Button* button = nullptr;
  ButtonBody* body = nullptr;
  Image* icon = nullptr;
  Text* label = nullptr;
  LocalizationTextSetting* keyLabel = nullptr;
  Image* currency = nullptr;
  Text* price = nullptr;

  operator Button*() const { return button; }
  operator Host() const { return *body->face; }
};

ButtonParts AddButton(Host host, std::string name, const Box& box, const ButtonLook& look = {});
// Pays for a rewarded video. Where there is an ad service the video icon takes the place of `look.icon`.
ButtonParts AddRewardButton(Host host, std::string name, const Box& box, ButtonLook look);
// A square button that shows only an icon.
ButtonParts AddIconButton(Host host, std::string name, const Box& box, std::string_view art,
                          ButtonColor color = ButtonColor::Navy);
// A plate with an icon above its caption; 112 x 112 in the lobby.
ButtonParts AddTile(Host host, std::string name, const Box& box, std::string_view art, std::string key,
                    ButtonColor color = ButtonColor::Panel);
// The red "closeButton" on the host's top right corner.
ButtonParts AddCloseButton(Host host);
// An unseen button that shrinks what is added to `look` when it is pressed.
struct BareButton {
  Button& button;
  Object& look;
};
BareButton AddBareButton(Host host, std::string name, const Box& box);

// Keeps only the button's look, whose object it gives: touches go through to what lies under it.
Object& MakeInert(Button* button);

// Lets a screen's rules switch the button among colours by index.
SpriteChangeController& AddColorSwitch(const ButtonParts& parts, std::vector<ButtonColor> colors);

}  // namespace brakkon
