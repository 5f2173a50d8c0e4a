/*
 * Draws three kinds of widget, each with a single painter call in the spot's own space and with
 * its tint, and makes no call when there is no picture or the rectangle is empty.
 */
#include "platform/ui/image.h"

#include "platform/ui/layout.h"

namespace brakkon {

std::string ArtPath(std::string_view name) { return "art/" + std::string(name) + ".svg"; }

void Image::Draw(Painter& painter, const Spot& spot) const {
  if (!path_.empty()) painter.DrawSprite(spot.toScreen, spot.rect, path_, style, Tint(spot));
}

void RawImage::Draw(Painter& painter, const Spot& spot) const {
  if (texture) painter.DrawBitmap(spot.toScreen, spot.rect, texture, style, Tint(spot));
}

void Shape::Draw(Painter& painter, const Spot& spot) const {
  if (!spot.rect.IsEmpty()) painter.DrawBox(spot.toScreen, spot.rect, style, Tint(spot));
}

}  // namespace brakkon
