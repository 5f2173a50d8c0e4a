#pragma once

#include <string>

#include "platform/graphics/text_style.h"
#include "platform/ui/widget.h"

namespace brakkon {

// Words in a rectangle, which they wrap or shrink to fit as the style says.
class Text : public Widget {
 public:
  explicit Text(std::string words = {}, const TextStyle& textStyle = {}) : text(std::move(words)), style(textStyle) {}

  std::string text;
  TextStyle style;

  // What the text needs, though no wider than a rectangle that it wraps in or shrinks to.
  float PreferredWidth() const override;
  float PreferredHeight() const { return Measure().y; }
  void Draw(Painter& painter, const Spot& spot) const override;

 private:
  Vec2 Measure() const;
};

}  // namespace brakkon
