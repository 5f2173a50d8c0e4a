/*
 * Draws with a GlPainter into a small hidden window and checks the pixels read back from it. Paint
 * wraps each picture: it clears, lets the test draw between Begin and End, and copies the result
 * into pixels, which At and Ink then examine. Coordinates are pixels with y pointing up, the order
 * in which OpenGL returns its rows. Two counters, for rasters and draw calls, show the cost of a
 * frame.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "platform/desktop/folders.h"
#include "platform/desktop/gl_painter.h"
#include "platform/desktop/window.h"
#include "platform/storage/resources.h"

namespace brakkon {
namespace {

constexpr int kSide = 256;
constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};
constexpr Color kBlue{0, 0, 1};
constexpr Rect kSquare{{20, 20}, {120, 120}};

MATCHER_P(Shows, color, "") {
  *result_listener << "which is " << arg.r << " " << arg.g << " " << arg.b;
  // The tolerance is about 10 of 255 steps, enough for rounding and blending.
  return Length(Vec3(arg.r - color.r, arg.g - color.g, arg.b - color.b)) < 0.04f;
}

class PainterTest : public testing::Test {
 protected:
  PainterTest() {
    // The picture is red above and blue below and twice as wide as high, so a flip, a stretch or a
    // cut can be told from its pixels. The disc touches all four sides of its square.
    resources.Replace("wide.svg", R"(<svg width="20" height="10"><rect width="20" height="5" fill="#f00"/>
                                     <rect y="5" width="20" height="5" fill="#00f"/></svg>)");
    resources.Replace("disc.svg",
                      R"(<svg width="500" height="500"><circle cx="250" cy="250" r="250" fill="#fff"/></svg>)");
  }

  void Paint(const std::function<void()>& draw, Color background = kBlack) {
    glClearColor(background.r, background.g, background.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    painter.Begin({kSide, kSide});
    draw();
    painter.End();
    glReadPixels(0, 0, kSide, kSide, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    ASSERT_EQ(glGetError(), GL_NO_ERROR);
  }

  Color At(int x, int y) const {
    const Vec4 pixel = Vec4(pixels[y * kSide + x]) / 255.0f;
    return {pixel.r, pixel.g, pixel.b};
  }

  // Around the pixels in which a channel is mostly on.
  Rect Ink(int channel) const {
    // Starts inside out, so that the first pixel found sets both corners; with no such pixel it
    // stays that way.
    Rect ink{Vec2(kSide), Vec2(0)};
    for (int i = 0; i < kSide * kSide; ++i) {
      const Vec2 pixel(i % kSide, i / kSide);
      // The upper corner is one past the last pixel, which makes the result comparable with the
      // rectangles drawn.
      if (pixels[i][channel] > 127) ink = {glm::min(ink.min, pixel), glm::max(ink.max, pixel + 1.0f)};
    }
    return ink;
  }

  // Comes first because the painter needs its OpenGL context, both when it is made and when it is
  // destroyed.
  Window window{{.width = kSide, .height = kSide, .hidden = true}};
  Resources resources{FindResourceFolder()};
  GlPainter painter{resources};
  std::vector<Texel> pixels = std::vector<Texel>(kSide * kSide);
};

TEST_F(PainterTest, BoxesHaveRoundCornersBordersGradientsAndClips) {
  Paint([&] {
    painter.DrawBox({}, kSquare, {.fill = kRed, .bottomFill = kBlue, .radius = 30, .border = 4, .borderColor = kGreen},
                    kWhite);
    painter.SetClip(Rect{{0, 0}, {190, kSide}});
    // The second box covers 140 to 240 both ways. Its radius is cut down to half its side, 50,
    // which leaves a ring 10 wide around (190, 190).
    painter.DrawBox(Affine::At({120, 120}), kSquare, {.fill = kClear, .radius = 999, .border = 10}, kRed);
  });
  EXPECT_THAT(At(22, 22), Shows(kBlack));
  EXPECT_THAT(At(19, 70), Shows(kBlack));
  EXPECT_THAT(At(20, 70), Shows(kGreen));
  EXPECT_THAT(At(70, 116), Shows(kGreen));
  // The colour runs from blue at y = 20 to red at 120, so 95 is three quarters of the way up.
  EXPECT_THAT(At(70, 95), Shows(Color{0.75f, 0, 0.25f}));
  EXPECT_THAT(At(145, 190), Shows(kRed));
  EXPECT_THAT(At(180, 190), Shows(kBlack)) << "inside the ring";
  // This point lies on the ring, but right of the clip's edge at 190.
  EXPECT_THAT(At(235, 190), Shows(kBlack)) << "clipped";
}

TEST_F(PainterTest, ATranslucentCoverIsEvenToTheScreensEdges) {
  Paint([&] { painter.DrawBox({}, {{0, 0}, Vec2(kSide)}, {.fill = kBlack}, kWhite.WithAlpha(0.5f)); }, kWhite);
  // The diagonal includes two corners of the screen, where an edge softened as usual would let
  // more of the white through.
  for (int i = 0; i < kSide; ++i) ASSERT_THAT(At(i, i), Shows(kWhite.Shaded(0.5f))) << i;
}

TEST_F(PainterTest, PicturesStandUprightKeepTheirShapeAndFill) {
  const auto bitmap = std::make_shared<const Bitmap>(Bitmap{1, 2, {0, 255, 0, 255, 0, 0, 255, 255}});
  Paint([&] {
    painter.DrawSprite({}, kSquare, "wide.svg", {.fillMode = FillMode::Horizontal, .fillAmount = 0.5f}, kWhite);
    painter.DrawSprite(Affine::At({120, 0}), kSquare, "wide.svg", {.keepAspect = false, .greyed = true}, kWhite);
    // The fill runs clockwise from the top, and 0.375 of a turn is 135 degrees. From the centre
    // (70, 190), the point (100, 180) lies at about 108 degrees and is filled, while (80, 160)
    // lies at about 162 and is not.
    painter.DrawSprite(Affine::At({0, 120}), kSquare, "disc.svg", {.fillMode = FillMode::Radial, .fillAmount = 0.375f},
                       kGreen);
    painter.DrawBitmap(Affine::At({120, 120}), kSquare, bitmap, {}, kWhite);
  });
  // Twice as wide as high, the picture takes y from 45 to 95 of the square. Its red half begins at
  // 70, and the fill stops halfway across, at x = 70.
  EXPECT_EQ(Ink(0), (Rect{{20, 70}, {70, 95}}));
  EXPECT_THAT(At(40, 60), Shows(kBlue));
  EXPECT_THAT(At(190, 115), Shows(kWhite.Shaded(0.3f)));
  EXPECT_THAT(At(100, 180), Shows(kGreen));
  EXPECT_THAT(At(80, 160), Shows(kBlack));
  EXPECT_THAT(At(60, 220), Shows(kBlack));
  // The first row of a bitmap is its top, so green is above blue.
  EXPECT_THAT(At(190, 215), Shows(kGreen));
  EXPECT_THROW(painter.DrawSprite({}, kSquare, "missing.svg", {}, kWhite), std::runtime_error);
}

TEST_F(PainterTest, AMagnifiedSpriteHasNoDarkFringe) {
  Paint([&] { painter.DrawSprite(Affine::At({0, 0}, Vec2(1.7f), 5), kSquare, "disc.svg", {}, kWhite); }, kWhite);
  // White on white has to stay white. Transparent black mixed in from beyond the disc's edge would
  // show as a darker rim.
  EXPECT_TRUE(std::ranges::all_of(pixels, [](Texel pixel) { return pixel.r > 252; }));
}

TEST_F(PainterTest, TextIsCentredOutlinedAndKeptInItsBox) {
  const TextStyle style{.size = 60, .outline = 6, .outlineColor = kGreen};
  Paint([&] { painter.DrawText(Affine::At({128, 128}), {}, "HH", style, kRed); });
  EXPECT_LT(Length(Ink(0).Center() - Vec2(128)), 1.5f);
  // The outline surrounds the letters by its full width on every side.
  EXPECT_EQ(Ink(1), Ink(0).Grown(6));

  // One long word and two scripts written without spaces, none of which can be wrapped at a space
  // to fit.
  for (const char* text : {"Panzerabwehrverstärkung kaufen", "戦車を強化してキューブを倒そう", "อัปเกรดรถถังของคุณ"}) {
    Paint([&] { painter.DrawText({}, kSquare, text, {.size = 60, .wrap = true}, kRed); });
    // Guards against passing with no text, or with text shrunk to almost nothing.
    EXPECT_GT(Ink(0).Size().x, 60) << text;
    // The intersection equals the ink only if no ink lies outside the box; one pixel is allowed
    // for soft edges.
    EXPECT_EQ(Ink(0).Intersection(kSquare.Grown(1)), Ink(0)) << text;
  }
}

TEST_F(PainterTest, APopRasterisesNothingAndManyThingsShareADrawCall) {
  const auto pop = [&](float scale) {
    for (int i = 0; i < 100; ++i) {
      const Affine transform = Affine::At(Vec2(i), Vec2(scale));
      painter.DrawBox(transform, kSquare, {.radius = 12}, kBlue);
      painter.DrawSprite(transform, kSquare, "disc.svg", {}, kRed);
      painter.DrawText(transform, kSquare, std::to_string(i), {.outline = 2}, kWhite);
    }
  };
  Paint([&] { pop(0.1f); });
  const int rasters = painter.RasterCount();
  for (const float scale : {0.5f, 1.2f, 1.0f}) Paint([&] { pop(scale); });
  // The first frame, at a tenth of the size, has already made every raster, so their size may not
  // depend on the transform's scale.
  EXPECT_EQ(painter.RasterCount(), rasters);
  // Three hundred boxes, pictures and texts alternate, so a change of kind may not start a new
  // call.
  EXPECT_EQ(painter.DrawCalls(), 1);
}

TEST_F(PainterTest, CuttingAwayWhatAPanelHidesChangesNothingAroundIt) {
  constexpr Rect kScreen{{0, 0}, {kSide, kSide}};
  constexpr Rect kPanel{{40, 50}, {210, 220}};
  const auto backdrop = [&] {
    painter.DrawSprite({}, kScreen, "disc.svg", {}, kGreen);
    painter.DrawBox({}, kScreen, {.fill = kRed.WithAlpha(0.5f), .bottomFill = kBlue.WithAlpha(0.5f)}, kWhite);
  };
  Paint(backdrop);
  const std::vector<Texel> bare = pixels;

  Paint([&] {
    backdrop();
    painter.DrawBox({}, kPanel, {}, kWhite);
    // Makes sure that the panel was recognised as a cover; otherwise the comparison below would
    // not test the cutting.
    EXPECT_FALSE(painter.LargestCover().IsEmpty());
  });
  for (int i = 0; i < kSide * kSide; ++i) {
    // The middle of the pixel decides, so that none lies exactly on the panel's border.
    const Vec2 pixel = Vec2(i % kSide, i / kSide) + 0.5f;
    const Vec3 expected = kPanel.Contains(pixel) ? Vec3(255) : Vec3(bare[i]);
    ASSERT_LT(Distance(Vec3(pixels[i]), expected), 4) << pixel.x << ", " << pixel.y;
  }
}

TEST_F(PainterTest, AFrameThatOverflowsTheAtlasStillComesOutRight) {
  Paint([&] {
    painter.DrawSprite({}, kSquare, "wide.svg", {}, kWhite);
    for (int i = 0; i < 3; ++i) {
      // Each size differs by one, so each needs a raster of its own of over 1100 pixels a side,
      // though it shows only about 22 wide.
      painter.DrawSprite(Affine::At({200, 200}, Vec2(0.02f)), {{0, 0}, Vec2(1100 + i)}, "disc.svg", {}, kGreen);
    }
    // The same picture is drawn before and after the overflow, so both the pending and the new use
    // of its raster have to come out right.
    painter.DrawSprite(Affine::At({120, 0}), kSquare, "wide.svg", {}, kWhite);
  });
  EXPECT_EQ(Ink(0), (Rect{{20, 70}, {240, 95}}));
  EXPECT_THAT(At(211, 211), Shows(kGreen));
}

}  // namespace
}  // namespace brakkon
