#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/graphics/painter.h"
#include "platform/ui/widget.h"

namespace brakkon {

// The resource of a picture: "ui/gem" is "art/ui/gem.svg".
std::string ArtPath(std::string_view name);

// A picture from the art folder. `style` says whether it is greyed, and how it is filled.
class Image : public Widget {
 public:
  explicit Image(std::string_view name = {}, const SpriteStyle& spriteStyle = {}) : style(spriteStyle) {
    SetSprite(name);
  }

  SpriteStyle style;

  // By its name in the art folder, such as "ui/gem"; the empty name shows nothing.
  void SetSprite(std::string_view name) { path_ = name.empty() ? std::string() : ArtPath(name); }
  const std::string& Path() const { return path_; }

  void Draw(Painter& painter, const Spot& spot) const override;

 private:
  std::string path_;
};

// A picture that arrives while the game runs. It shows nothing until then.
class RawImage : public Widget {
 public:
  std::shared_ptr<const Bitmap> texture;
  SpriteStyle style;

  void Draw(Painter& painter, const Spot& spot) const override;
};

// A rounded rectangle, circle or ring.
class Shape : public Widget {
 public:
  explicit Shape(const BoxStyle& boxStyle = {}) : style(boxStyle) {}

  BoxStyle style;

  void Draw(Painter& painter, const Spot& spot) const override;
};

}  // namespace brakkon
