/*
 * Builds the unpressed pieces of a screen and draws the two that paint themselves, Plate and
 * Gauge. The Add functions share one pattern: take the host's object, add a named child widget in
 * a box, set its style, and return the part a caller is likely to change later. Larger pieces are
 * made from smaller ones, so a change to AddPanel reaches raised panels, wells, pills and
 * balloons. Plate and Gauge read their public fields at each Draw, so new colours or fill amounts
 * need no rebuilding.
 */
#include "scenes/ui/widgets.h"

#include "platform/ui/layout.h"

namespace brakkon {
namespace {

// Far more than half the height of the bars and badges, which gives them fully round ends at
// whatever size. A square box becomes a disc.
constexpr float kRound = 1000;
constexpr float kEdgeWidth = 2;
constexpr Vec2 kShadowDrop{0, -5};
// The outline grows with the text: size 25 gets 2.75.
constexpr float kOutlineShare = 0.11f;

// Marks a choice without hiding it: a ring and its glow.
class SelectionFrame : public Plate {
 public:
  using Plate::Plate;

  // Replaces Plate's drawing entirely, so of the style only the edge colour and the radius count
  // here; fill and shadow have no effect. The glow goes first, and its radius grows by the same 5
  // as its box, which keeps its curve parallel to the ring's.
  void Draw(Painter& painter, const Spot& spot) const override {
    const BoxStyle glow{.fill = kClear,
                        .radius = style.radius + 5,
                        .border = 12,
                        .borderColor = style.edge.WithAlpha(0.35f),
                        .softness = 7,
                        .additive = true};
    painter.DrawBox(spot.toScreen, spot.rect.Grown(5), glow, Tint(spot));
    painter.DrawBox(spot.toScreen, spot.rect,
                    {.fill = kClear, .radius = style.radius, .border = 6, .borderColor = style.edge}, Tint(spot));
  }
};

// The share of free space left before the pair in a Row: 0 for left, 0.5 for centre and 1 for
// right.
float Gravity(HorizontalAlign align) {
  if (align == HorizontalAlign::Center) return 0.5f;
  return align == HorizontalAlign::Left ? 0 : 1;
}

}  // namespace

Object& AddGroup(Host host, std::string name, const Box& box) {
  return AddWidget(host.object, std::move(name), box).Owner();
}

Text& AddLabel(Host host, std::string text, const Box& box, const LabelStyle& style) {
  Text& label = AddWidget<Text>(host.object, "Text", box, std::move(text),
                                TextStyle{.size = style.size,
                                          .align = style.align,
                                          .verticalAlign = style.verticalAlign,
                                          .outline = style.outlined ? style.size * kOutlineShare : 0,
                                          .wrap = style.wrap});
  label.color = style.color;
  return label;
}

// The setting sits on the label's own object, so hiding or removing that object takes both.
// Callers who need the widget reach it through `text`.
LocalizationTextSetting& AddKeyLabel(Host host, std::string key, const Box& box, const LabelStyle& style) {
  Text& label = AddLabel(host, {}, box, style);
  auto& setting = label.Owner().Add<LocalizationTextSetting>(std::move(key));
  setting.text = &label;
  return setting;
}

Image& AddIcon(Host host, std::string_view art, const Box& box, Color tint) {
  Image& icon = AddWidget<Image>(host.object, "Icon", box, art);
  icon.color = tint;
  return icon;
}

// `art` must hold at least one name, since front() on an empty vector is undefined. An index
// outside the list throws from at().
SpriteChangeController& AddSwitchIcon(Host host, std::vector<std::string> art, const Box& box) {
  Image& icon = AddIcon(host, art.front(), box);
  return icon.Owner().Add<SpriteChangeController>(
      [&icon, art = std::move(art)](int index) { icon.SetSprite(art.at(index)); });
}

Text& AddAmount(Host host, std::string_view art, std::string text, const Box& box, const LabelStyle& style) {
  const float side = box.size.y;
  Row& row = AddWidget<Row>(host.object, "Amount", box, side / 5);
  // The alignment moves to the row, which places icon and text as one, so the label itself is
  // centred below.
  row.gravity = Gravity(style.align);
  AddIcon(row, art, {.size = {side, side}});
  LabelStyle centred = style;
  centred.align = HorizontalAlign::Center;
  // The label takes the row's width less the icon and the gap: with a height of 40 the gap is 8,
  // so 48 goes.
  return AddLabel(row, std::move(text), {.size = {-side - row.spacing, side}, .stretch = {1, 0}}, centred);
}

void Plate::Draw(Painter& painter, const Spot& spot) const {
  // Drawn before the plate and shifted down by 5, so only its lower rim shows.
  if (style.shadow) {
    painter.DrawBox(spot.toScreen, {spot.rect.min + kShadowDrop, spot.rect.max + kShadowDrop},
                    {.fill = palette::kShadow, .radius = style.radius, .softness = 2}, Tint(spot));
  }
  // Slightly lighter at the top than at the bottom, which makes the flat colour look lit from
  // above.
  const BoxStyle plate{.fill = style.fill.Shaded(1.1f),
                       .bottomFill = style.fill.Shaded(0.94f),
                       .radius = style.radius,
                       .border = kEdgeWidth,
                       .borderColor = style.edge};
  painter.DrawBox(spot.toScreen, spot.rect, plate, Tint(spot));
}

Plate& AddPanel(Host host, const Box& box, const PanelStyle& style) {
  return AddWidget<Plate>(host.object, "Panel", box, style);
}

Plate& AddRaisedPanel(Host host, const Box& box) {
  return AddPanel(host, box, {.fill = palette::kRaised, .radius = 18});
}

Plate& AddWell(Host host, const Box& box) {
  // An edge darker than the fill, and no shadow, make it look sunk instead of raised.
  return AddPanel(host, box,
                  {.fill = palette::kWell, .edge = palette::kWell.Shaded(0.8f), .radius = 16, .shadow = false});
}

Plate& AddPill(Host host, const Box& box) { return AddPanel(host, box, {.radius = kRound}); }

Shape& AddBadge(Host host, const Box& box, Color color) {
  return AddWidget<Shape>(
      host.object, "Badge", box,
      BoxStyle{.fill = color, .radius = kRound, .border = kEdgeWidth, .borderColor = palette::kWell});
}

Plate& AddSelectionFrame(Host host, const Box& box, Color color) {
  // Returned as a Plate, so a caller can recolour the ring through style.edge.
  return AddWidget<SelectionFrame>(host.object, "Selection", box, PanelStyle{.edge = color, .radius = 30});
}

Shape& AddNoticeDot(Host host) {
  // The centre lies 6 inside the corner and the radius is 13, so the dot sticks out by 7 on both
  // sides.
  Shape& dot = AddBadge(host, {{-6, -6}, {26, 26}, anchor::kTopRight});
  dot.Owner().name = "NoticeDot";
  return dot;
}

TimedBalloon& AddBalloon(Host host, std::string key, const Box& box, float tailX) {
  constexpr Color kPaper = Hex(0xf2f6ff);
  Plate& balloon = AddPanel(host, box, {.fill = kPaper.Shaded(0.92f), .edge = kPaper, .radius = 16});
  // A square turned by 45 degrees, whose upper corner forms the tail. It has the colour of the
  // balloon's edge, so the two merge, and as a child it hides with the balloon.
  AddWidget<Shape>(balloon.Owner(), "Tail", {{tailX, -2}, {20, 20}, anchor::kTop},
                   BoxStyle{.fill = kPaper, .radius = 3})
      .SetAngle(45);
  AddKeyLabel(balloon, std::move(key), Fill(14), {.size = text_size::kSmall, .color = palette::kPanel, .wrap = true});
  balloon.Owner().SetActive(false);
  return balloon.Owner().Add<TimedBalloon>();
}

void Gauge::Draw(Painter& painter, const Spot& spot) const {
  const Color tint = Tint(spot);
  if (track.a > 0) painter.DrawBox(spot.toScreen, spot.rect, {.fill = track, .radius = kRound}, tint);
  const Vec2 full = spot.rect.Size();
  const float width = full.x * Clamp01(fillAmount);
  // Written as a negation so that a width that is not a number stops here too, as an empty bar
  // does.
  if (!(width > 0)) return;

  // A sliver is drawn as a small disc, which stays inside the track's round end.
  const float inset = std::max(full.y - width, 0.0f) / 2;
  // With a height of 20 and a width of 10 the inset is 5, which gives a disc of 10 by 10. From a
  // width of 20 on, the inset is 0.
  const Rect filled{spot.rect.min + Vec2(0, inset), spot.rect.min + Vec2(width, full.y - inset)};
  painter.DrawBox(spot.toScreen, filled, {.fill = bar, .bottomFill = bar.Shaded(0.86f), .radius = kRound}, tint);
  const Rect gloss{filled.min + full.y * Vec2(0.25f, 0.56f), filled.max - full.y * Vec2(0.25f, 0.12f)};
  // The highlight's margins are shares of the full height, so a short fill leaves no room for it:
  // at a height of 20 it appears only once the width passes 13.6.
  if (!gloss.IsEmpty())
    painter.DrawBox(spot.toScreen, gloss, {.fill = kWhite.WithAlpha(0.28f), .radius = kRound}, tint);
}

Gauge& AddGauge(Host host, const Box& box, Color color) { return AddWidget<Gauge>(host.object, "Gauge", box, color); }

ScrollView& AddScrollView(Host host, const Box& box, ScrollView::Axis axis, float length) {
  Widget& view = AddWidget(host.object, "ScrollView", box);
  view.clipsChildren = true;
  const bool isHorizontal = axis == ScrollView::Axis::Horizontal;
  const Vec2 along = isHorizontal ? Vec2(1, 0) : Vec2(0, 1);
  const Vec2 start = isHorizontal ? anchor::kLeft : anchor::kTop;
  // `length` sets the size along the axis and stretch fills the other one. A vertical list of 900
  // gets size {0, 900} and stretch {1, 0}.
  Widget& content = AddWidget(view.Owner(), "Content",
                              {.size = along * length, .anchor = start, .pivot = start, .stretch = 1.0f - along});
  return view.Owner().Add<ScrollView>(content, axis);
}

}  // namespace brakkon
