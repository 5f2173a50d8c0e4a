#pragma once

#include <string>
#include <vector>

#include "data/localization_text_setting.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "scenes/ui/palette.h"
#include "screens/fill_bar.h"
#include "screens/sprite_change_controller.h"
#include "screens/timed_balloon.h"

// The pieces of a screen that are not pressed. Each is added to its host, over what was added before.
namespace brakkon {

// What a piece is added to: an object, or the object of a widget.
struct Host {
  Host(Object& parent) : object(parent) {}
  Host(const Component& part) : object(part.Owner()) {}

  Object& object;
};

// An unseen rectangle, to place, move or hide several pieces as one.
Object& AddGroup(Host host, std::string name, const Box& box = Fill());

struct LabelStyle {
  float size = text_size::kBody;
  Color color = palette::kText;
  HorizontalAlign align = HorizontalAlign::Center;
  // A text that is too long shrinks either way.
  bool wrap = false;
  // For text over the world.
  bool outlined = false;
  VerticalAlign verticalAlign = VerticalAlign::Middle;
};

Text& AddLabel(Host host, std::string text, const Box& box, const LabelStyle& style = {});
// Follows the language; its `text` is the widget. The key is empty when the screen's rules choose it: the label then
// stays blank, and silent, until they do.
LocalizationTextSetting& AddKeyLabel(Host host, std::string key, const Box& box, const LabelStyle& style = {});

// `art` is a name in the art folder, such as "ui/gem".
Image& AddIcon(Host host, std::string_view art, const Box& box, Color tint = kWhite);
// Shows the first until it is switched.
SpriteChangeController& AddSwitchIcon(Host host, std::vector<std::string> art, const Box& box);
// An icon and the text beside it, kept together however long the text is. `style.align` places the pair in the box,
// whose height is the icon's. The text's parent is the pair.
Text& AddAmount(Host host, std::string_view art, std::string text, const Box& box, const LabelStyle& style = {});

struct PanelStyle {
  Color fill = palette::kPanel;
  Color edge = palette::kPanelEdge;
  float radius = 22;
  bool shadow = true;
};

// A rounded navy plate with an edge and a shadow.
class Plate : public Widget {
 public:
  explicit Plate(const PanelStyle& panelStyle = {}) : style(panelStyle) {}

  PanelStyle style;

  void Draw(Painter& painter, const Spot& spot) const override;
};

Plate& AddPanel(Host host, const Box& box, const PanelStyle& style = {});
// A lighter plate for use on a panel.
Plate& AddRaisedPanel(Host host, const Box& box);
// A dark hollow in a panel.
Plate& AddWell(Host host, const Box& box);
// A plate with round ends.
Plate& AddPill(Host host, const Box& box);
// A flat pill of one colour, to carry a word such as "x5".
Shape& AddBadge(Host host, const Box& box, Color color = palette::kAlert);
// The glowing ring that marks a choice; about 20 larger than what it surrounds.
Plate& AddSelectionFrame(Host host, const Box& box, Color color = palette::kGold);
// The red dot on the host's top right corner.
Shape& AddNoticeDot(Host host);
// A hidden note, with its tail pointing up `tailX` from its middle.
TimedBalloon& AddBalloon(Host host, std::string key, const Box& box, float tailX = 0);

// A bar with round ends and a highlight, filled from the left.
class Gauge : public FillBar {
 public:
  explicit Gauge(Color barColor) : bar(barColor) {}

  Color bar;
  // Clear for a bar that lies over another.
  Color track = palette::kWell;

  void Draw(Painter& painter, const Spot& spot) const override;
};

Gauge& AddGauge(Host host, const Box& box, Color color = palette::kGreen);

// A clipped view. Its `content` is `length` long, as broad as the view, and anchored and pivoted at its left or top.
ScrollView& AddScrollView(Host host, const Box& box, ScrollView::Axis axis, float length);

}  // namespace brakkon
