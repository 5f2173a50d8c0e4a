/*
 * Shrinks small made-up pictures and checks the size, the byte count and the averaged colours that
 * come out.
 */
#include "platform/graphics/bitmap.h"

#include <gmock/gmock.h>

namespace brakkon {
namespace {

using testing::ElementsAre;

// The pixels repeat row by row, so two colours over a width of 4 make upright stripes.
Bitmap Filled(glm::ivec2 size, const std::vector<glm::u8vec4>& pixels) {
  Bitmap bitmap{size.x, size.y};
  for (int i = 0; i < size.x * size.y; ++i) {
    const glm::u8vec4 pixel = pixels[i % pixels.size()];
    bitmap.rgba.insert(bitmap.rgba.end(), {pixel.r, pixel.g, pixel.b, pixel.a});
  }
  return bitmap;
}

TEST(ShrinkTest, FitsThePictureInTheRoomInProportionOrSideBySide) {
  // With the aspect kept, the tighter side sets the scale: 400x200 in 460x130 shrinks by 0.65 to
  // 260x130. Without it each side is fitted on its own. No side grows.
  const struct {
    glm::ivec2 size;
    glm::ivec2 room;
    bool keepAspect;
    glm::ivec2 shrunk;
  } cases[] = {
      {{400, 400}, {156, 156}, true, {156, 156}}, {{400, 200}, {460, 130}, true, {260, 130}},
      {{400, 400}, {110, 66}, true, {66, 66}},    {{400, 400}, {110, 66}, false, {110, 66}},
      {{10, 400}, {50, 50}, true, {1, 50}},       {{64, 64}, {156, 156}, true, {64, 64}},
      {{64, 300}, {156, 156}, false, {64, 156}},
  };
  for (const auto& [size, room, keepAspect, shrunk] : cases) {
    const Bitmap bitmap = Shrink(Filled(size, {{10, 20, 30, 255}}), room, keepAspect);
    EXPECT_EQ(bitmap.Size(), shrunk) << size.x << "x" << size.y << " in " << room.x << "x" << room.y;
    EXPECT_EQ(bitmap.rgba.size(), 4u * shrunk.x * shrunk.y);
    EXPECT_THAT(std::vector(bitmap.rgba.begin(), bitmap.rgba.begin() + 4), ElementsAre(10, 20, 30, 255));
  }
}

// A clear pixel's colour is not seen, so it must not tint the opaque pixels that it is averaged with.
TEST(ShrinkTest, AveragesByCoverSoThatClearPixelsLendNoColour) {
  // Each result pixel covers two opaque and two clear ones, so its alpha is half of 255, rounded
  // up to 128.
  const Bitmap stripes = Shrink(Filled({4, 2}, {{200, 0, 0, 255}, {0, 0, 255, 0}}), {2, 1}, false);
  EXPECT_THAT(stripes.rgba, ElementsAre(200, 0, 0, 128, 200, 0, 0, 128));
  // Each result pixel covers 1.5 pixels, one black and half a white: 255 * 0.5 / 1.5 = 85.
  const Bitmap thirds = Shrink(Filled({3, 1}, {{0, 0, 0, 255}, {255, 255, 255, 255}, {0, 0, 0, 255}}), {2, 1}, false);
  EXPECT_THAT(thirds.rgba, ElementsAre(85, 85, 85, 255, 85, 85, 85, 255));
}

}  // namespace
}  // namespace brakkon
