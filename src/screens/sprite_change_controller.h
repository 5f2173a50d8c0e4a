#pragma once

#include <functional>
#include <utility>

#include "platform/core/component.h"

namespace brakkon {

// Switches a widget among a list of looks by index: the pictures of an image, or the colours of a button. Art is
// scalable and has no native size, so the widget always keeps the size that its layout gave it.
class SpriteChangeController : public Component {
 public:
  explicit SpriteChangeController(std::function<void(int)> showLook) : show(std::move(showLook)) {}

  void SetSprite(int index) {
    spriteIndex = index;
    show(index);
  }
  int SpriteIndex() const { return spriteIndex; }

 private:
  std::function<void(int)> show;
  int spriteIndex = 0;
};

}  // namespace brakkon
