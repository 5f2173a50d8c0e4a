/*
 * Builds buttons from a Button, a ButtonBody that paints the plate, and a face widget that carries
 * the contents. AddBlankButton makes that core and the other plate builders put icons and labels
 * on its face. They register these with the body, because Refresh recolours only what was
 * registered. Each change of the button's state calls Refresh, which also moves the face, while
 * Draw reads the pressed state itself. Bare buttons skip the body and have just an empty object to
 * shrink.
 */
#include "scenes/ui/buttons.h"

#include "platform/ui/layout.h"
#include "screens/button_action_controller.h"
#include "screens/rewarded_ad.h"

namespace brakkon {
namespace {

struct Scheme {
  Color face;
  Color lip;
  Color ink = palette::kText;
  // Of the highlight; a scheme without one is a flat plate with an edge.
  float gloss = 0.2f;
};

// By ButtonColor.
constexpr Scheme kSchemes[] = {
    {palette::kGold, Hex(0xb9790a), Hex(0x3a2503), 0.3f},
    {palette::kPurple, Hex(0x5a20a8)},
    {palette::kGreen, Hex(0x148a68), Hex(0x06332a), 0.28f},
    {Hex(0x3d4c80), Hex(0x232d55), palette::kText, 0.14f},
    {palette::kAlert, Hex(0xb02844)},
    {palette::kPanel, palette::kShadow, palette::kText, 0},
    {palette::kRaised, palette::kShadow, palette::kText, 0},
};
// The gloss here is never taken as the mark of a plate, since Draw decides that from the button's
// own scheme.
constexpr Scheme kGreyed{Hex(0x4b5470), Hex(0x30374e), Hex(0x9aa3bd), 0.07f};

constexpr float kLip = 6;
// Has to stay below kLip: a pressed face sits 6 - 4 = 2 above the base, so a thin lip still shows.
constexpr float kSink = 4;
constexpr float kSidePadding = 14;
constexpr float kGap = 8;
// Of the text size: room for one character of a price, and for the shortest price.
constexpr float kPriceCharacter = 0.62f;
constexpr size_t kShortestPrice = 3;

// A picture on a dark disc, so that a gem stands out on a purple button.
class Emblem : public Image {
 public:
  using Image::Image;

  // For a picture 50 high the disc reaches 4 beyond the rectangle and the picture is drawn 4
  // inside it, so the dark rim shows without changing the layout.
  void Draw(Painter& painter, const Spot& spot) const override {
    const BoxStyle disc{.fill = palette::kWell.WithAlpha(0.7f), .radius = size.y};
    painter.DrawBox(spot.toScreen, spot.rect.Grown(size.y * 0.08f), disc, Tint(spot));
    Spot inner = spot;
    inner.rect = spot.rect.Grown(-size.y * 0.08f);
    Image::Draw(painter, inner);
  }
};

// The enum's value is the index, so a new colour needs its scheme at the same position in the
// table.
const Scheme& SchemeOf(ButtonColor color) { return kSchemes[static_cast<int>(color)]; }

Rect Shifted(const Rect& rect, float up) { return {rect.min + Vec2(0, up), rect.max + Vec2(0, up)}; }

ButtonParts AddBlankButton(Host host, std::string name, const Box& box, ButtonColor color) {
  Object& object = AddGroup(host, std::move(name), box);
  Button& button = object.Add<Button>();
  auto& body = AddWidget<ButtonBody>(object, "Body", Fill(), button, color);
  // The face leaves out the lip: it is 6 shorter than the body and its centre is 3 higher, which
  // is where Draw paints the top.
  body.face = &AddWidget(body.Owner(), "Face", {.at = {0, kLip / 2}, .size = {0, -kLip}, .stretch = {1, 1}});
  object.Add<ButtonActionController>(body.Owner());
  // Holds the body by reference, so the body has to live as long as the button can change state.
  button.onStateChanged = [&body] { body.Refresh(); };
  return {&button, &body};
}

Image& AddPicture(const ButtonParts& parts, Host host, std::string_view art, const Box& box) {
  Image& image = AddIcon(host, art, box);
  parts.body->AddPicture(image);
  return image;
}

// `room` is taken from the host's width.
Box TextBox(float room, float height) { return {.size = {-room, height}, .stretch = {1, 0}}; }

}  // namespace

ButtonBody::ButtonBody(Button& pressed, ButtonColor buttonColor) : button(pressed), scheme(buttonColor) {}

void ButtonBody::SetColor(ButtonColor buttonColor) {
  scheme = buttonColor;
  Refresh();
}

float ButtonBody::Sink() const { return button.IsPressed() ? kSink : 0; }

void ButtonBody::Refresh() {
  // Moves the contents along with the painted top: 3 above the centre at rest, 1 below it while
  // pressed. The check covers a refresh that comes before AddBlankButton has set the face.
  if (face) face->SetPosition({0, kLip / 2 - Sink()});
  for (Text* text : inked) text->color = button.IsInteractable() ? SchemeOf(scheme).ink : kGreyed.ink;
  for (Image* image : pictures) image->style.greyed = !button.IsInteractable();
}

void ButtonBody::Draw(Painter& painter, const Spot& spot) const {
  const bool isPlate = SchemeOf(scheme).gloss == 0;
  // A plate keeps its colours when the button is not interactable; only its ink and pictures turn
  // grey, through Refresh.
  const Scheme& look = button.IsInteractable() || isPlate ? SchemeOf(scheme) : kGreyed;
  const Color tint = Tint(spot);
  const Rect base{spot.rect.min, spot.rect.max - Vec2(0, kLip)};
  // On a body 60 high the base is 54. The top is that same shape raised by 6, or by 2 while
  // pressed, and the base below it shows as the lip.
  const Rect top = Shifted(base, kLip - Sink());
  const float height = base.Size().y;
  const float radius = std::min(height * 0.26f, isPlate ? 20.0f : 16.0f);
  const Color faceColor = look.face.Shaded(button.IsPressed() ? 0.92f : 1);

  if (isPlate) {
    painter.DrawBox(spot.toScreen, base, {.fill = look.lip, .radius = radius, .softness = 1.5f}, tint);
    const BoxStyle plate{.fill = faceColor.Shaded(1.14f),
                         .bottomFill = faceColor.Shaded(0.94f),
                         .radius = radius,
                         .border = 2,
                         .borderColor = palette::kPanelEdge};
    return painter.DrawBox(spot.toScreen, top, plate, tint);
  }
  painter.DrawBox(spot.toScreen, Shifted(base, -3), {.fill = palette::kShadow, .radius = radius, .softness = 3}, tint);
  painter.DrawBox(spot.toScreen, base, {.fill = look.lip, .radius = radius}, tint);
  painter.DrawBox(spot.toScreen, top, {.fill = faceColor, .bottomFill = faceColor.Shaded(0.95f), .radius = radius},
                  tint);
  // Covers the upper part of the face, 4 in from its edges: on a face 54 high, from about 28 to
  // 50.
  const Rect gloss{top.min + Vec2(4, height * 0.52f), top.max - 4.0f};
  const BoxStyle shine{
      .fill = kWhite.WithAlpha(look.gloss), .bottomFill = kWhite.WithAlpha(look.gloss * 0.3f), .radius = radius - 4};
  painter.DrawBox(spot.toScreen, gloss, shine, tint);
}

ButtonParts AddButton(Host host, std::string name, const Box& box, const ButtonLook& look) {
  ButtonParts parts = AddBlankButton(host, std::move(name), box, look.color);
  const float height = box.size.y - kLip;
  // A box 60 high leaves a face of 54, which gives text of 0.38 * 54 + 4, about 24.5, unless
  // kLarge is smaller. The icon is then about 33 wide.
  const LabelStyle style{.size = look.textSize > 0 ? look.textSize : std::min(height * 0.38f + 4, text_size::kLarge)};
  const Box iconBox{.size = Vec2(std::min(style.size * 1.35f, height - 8))};
  const bool hasLabel = !look.key.empty() || !look.text.empty();
  const bool hasPrice = !look.currency.empty();
  // The two flags add up to 0, 1 or 2 icons, each with the gap that follows it.
  const float iconsWidth = (iconBox.size.x + kGap) * (!look.icon.empty() + hasPrice);
  // An estimate by character count, not a measurement. A price of "50" gets the room of three
  // characters, so a short price does not squeeze its box.
  const float priceWidth = std::max(look.price.size(), kShortestPrice) * kPriceCharacter * style.size;

  Row& row = AddWidget<Row>(parts.body->face->Owner(), "Row", TextBox(2 * kSidePadding, height), kGap);
  if (!look.icon.empty()) parts.icon = &AddPicture(parts, row, look.icon, iconBox);
  if (hasLabel) {
    // The label takes what the icons and the price leave of the row, so those widths have to be
    // known before it is made.
    const Box labelBox = TextBox(iconsWidth + (hasPrice ? priceWidth + kGap : 0), height);
    if (!look.key.empty()) parts.keyLabel = &AddKeyLabel(row, look.key, labelBox, style);
    parts.label = parts.keyLabel ? parts.keyLabel->text : &AddLabel(row, look.text, labelBox, style);
    parts.body->AddInk(*parts.label);
  }
  if (hasPrice) {
    parts.currency = look.color == ButtonColor::Purple ? &AddWidget<Emblem>(row.Owner(), "Icon", iconBox, look.currency)
                                                       : &AddIcon(row, look.currency, iconBox);
    parts.body->AddPicture(*parts.currency);
    // Beside a label the price has a fixed width; without one it stretches over the rest of the
    // row.
    const Box priceBox = hasLabel ? Box{.size = {priceWidth, height}} : TextBox(iconsWidth, height);
    parts.price = &AddLabel(row, look.price, priceBox, style);
    parts.body->AddInk(*parts.price);
  }
  // The ink and pictures were registered after the body was made, so they get their colours here.
  parts.body->Refresh();
  return parts;
}

ButtonParts AddRewardButton(Host host, std::string name, const Box& box, ButtonLook look) {
  if (HasAdService()) look.icon = "ui/video";
  return AddButton(host, std::move(name), box, look);
}

ButtonParts AddIconButton(Host host, std::string name, const Box& box, std::string_view art, ButtonColor color) {
  ButtonParts parts = AddBlankButton(host, std::move(name), box, color);
  parts.icon = &AddPicture(parts, parts, art, {.stretch = Vec2(0.7f)});
  return parts;
}

ButtonParts AddTile(Host host, std::string name, const Box& box, std::string_view art, std::string key,
                    ButtonColor color) {
  constexpr float kCaptionHeight = 24;
  ButtonParts parts = AddBlankButton(host, std::move(name), box, color);
  // In a tile of 112 x 112 the face is 106 high and the picture's box is 92 x 66, ending 31 above
  // the bottom to leave room for the caption.
  parts.icon = &AddPicture(parts, parts, art, {.at = {0, 11}, .size = {-20, -40}, .stretch = {1, 1}});
  const Box caption{.at = {0, 20}, .size = {-14, kCaptionHeight}, .anchor = anchor::kBottom, .stretch = {1, 0}};
  parts.keyLabel = &AddKeyLabel(parts, std::move(key), caption, {.size = text_size::kSmall});
  parts.label = parts.keyLabel->text;
  parts.body->AddInk(*parts.label);
  return parts;
}

ButtonParts AddCloseButton(Host host) {
  const ButtonParts parts =
      AddIconButton(host, "closeButton", Docked(anchor::kTopRight, {12, 11}, {54, 56}), "ui/close", ButtonColor::Red);
  // Replaces the 0.7 that AddIconButton sets for its icons.
  parts.icon->stretch = Vec2(0.58f);
  return parts;
}

// The Button sits on the outer object and only the inner one is handed to the action controller,
// so shrinking the look leaves the outer box as it is.
BareButton AddBareButton(Host host, std::string name, const Box& box) {
  Object& object = AddGroup(host, std::move(name), box);
  Object& look = AddGroup(object, "Body");
  Button& button = object.Add<Button>();
  object.Add<ButtonActionController>(look);
  return {button, look};
}

// Needs a button from one of the builders above: the pointer is used unchecked, and so is the
// ButtonActionController that they add beside it. Both components are disabled, not removed.
Object& MakeInert(Button* button) {
  button->SetEnabled(false);
  button->Owner().Get<ButtonActionController>()->SetEnabled(false);
  return button->Owner();
}

SpriteChangeController& AddColorSwitch(const ButtonParts& parts, std::vector<ButtonColor> colors) {
  // The list is moved into the callback, so it outlives the call. With {Green, Navy}, index 1
  // gives Navy, and an index outside the list throws.
  return parts.body->Owner().Add<SpriteChangeController>(
      [body = parts.body, colors = std::move(colors)](int index) { body->SetColor(colors.at(index)); });
}

}  // namespace brakkon
