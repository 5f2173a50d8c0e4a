#pragma once

#include <future>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/workers.h"
#include "platform/desktop/atlas.h"
#include "platform/desktop/quad_batch.h"
#include "platform/desktop/typesetter.h"
#include "platform/graphics/painter.h"

namespace brakkon {

class Resources;

// Paints with OpenGL. Everything, rounded corners included, is rasterised once into an atlas and drawn as quads by
// the simplest of shaders, so a screen takes a handful of draw calls and little time even without a GPU.
class GlPainter : public Painter {
 public:
  // Needs a current GL context for as long as it lives.
  explicit GlPainter(const Resources& resources) : resources_(resources) {}

  // Painting happens between these two, into the bound framebuffer. It leaves blending, culling, the depth test and
  // the scissor test off.
  void Begin(glm::ivec2 screenSize);
  void End();
  // Drops all that has been rasterised. Between frames only.
  void Forget();

  // What the things painted so far will hide of whatever is under them.
  Rect LargestCover() const { return batch_.LargestCover(); }
  // From now on a frame does not wait for a picture that takes long to rasterise: it shows when it is ready.
  void StopWaitingForPictures() { waitsForPictures_ = false; }

  // Since Begin.
  int DrawCalls() const { return batch_.DrawCalls(); }
  // How many pictures, glyphs and corners have been rasterised so far.
  int RasterCount() const { return rasterCount_; }
  TextMeasurer& Measurer() { return typesetter_; }

  void SetRestingScale(float pixelsPerUnit) override { restingScale_ = pixelsPerUnit; }
  void SetClip(const std::optional<Rect>& pixels) override { batch_.SetClip(pixels); }
  void DrawBox(const Affine& transform, const Rect& rect, const BoxStyle& style, Color color) override;
  void DrawSprite(const Affine& transform, const Rect& rect, std::string_view path, const SpriteStyle& style,
                  Color color) override;
  void DrawBitmap(const Affine& transform, const Rect& rect, const std::shared_ptr<const Bitmap>& bitmap,
                  const SpriteStyle& style, Color color) override;
  void DrawText(const Affine& transform, const Rect& box, std::string_view text, const TextStyle& style,
                Color color) override;

 private:
  static constexpr int kRasterisers = 3;

  // A sprite or a bitmap.
  struct Picture {
    int id = 0;
    Vec2 size;
    std::string svg;
    std::weak_ptr<const Bitmap> bitmap;
    // The widths at which it has been rasterised.
    std::vector<int> widths;
  };

  struct PendingPicture {
    Atlas::Region region;
    std::future<Raster> raster;
    // Its region has been wiped of what was there before.
    bool isBlank = false;
  };

  // Colours from the bottom of a box to its top.
  struct Gradient {
    Color bottom;
    Color top;
    bool additive = false;
  };

  static Texel Pack(Color color, bool additive = false);
  // Whether the transform only moves things and scales them by `scale`, so that texels can meet pixels one to one.
  static bool IsAtRest(const Affine& transform, float scale);

  // The region is good until the next call.
  template <class Rasterise>
  const Atlas::Region& Obtain(const Atlas::Key& key, Rasterise rasterise) {
    const Atlas::Region* known = atlas_.Find(key);
    return known ? *known : Store(key, rasterise());
  }
  const Atlas::Region& Store(const Atlas::Key& key, const Raster& raster);
  const Atlas::Region& MakeRoom(const Atlas::Key& key, glm::ivec2 size, glm::ivec2 corner = {});
  void Flush(bool withEveryPicture);
  // Shows the part of the region that `part` picks from the unit square, at the same part of `rect`.
  void AddQuad(const Affine& transform, const Rect& rect, const Atlas::Region& region, Texel color,
               const std::array<Vec2, 4>& part = {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}});

  void DrawSlices(const Affine& transform, const Rect& rect, CornerShape shape, const Gradient& gradient);

  glm::ivec2 ChooseRasterSize(Picture& picture, Vec2 shownSize);
  const Atlas::Region& ObtainPicture(const Picture& picture, glm::ivec2 size, bool greyed);
  void DrawPicture(const Affine& transform, Rect rect, Picture& picture, const SpriteStyle& style, Color color);

  void DrawGlyphs(const Affine& transform, const TextLayout& layout, int pixelsPerEm, float outline, Color color);

  const Resources& resources_;
  Typesetter typesetter_;
  Atlas atlas_;
  QuadBatch batch_;
  std::map<std::string, Picture, std::less<>> sprites_;
  std::map<const Bitmap*, Picture> bitmaps_;
  // A screen's new pictures are rasterised side by side, and waited for only when the batch is drawn.
  std::vector<PendingPicture> pendingPictures_;
  Workers rasterisers_{kRasterisers};
  bool waitsForPictures_ = true;
  // The pictures on the screen were dropped from the atlas, and would blink unless they are waited for.
  bool lostPictures_ = false;
  // Where each line of the text being drawn starts.
  std::vector<Vec2> lineStarts_;
  glm::ivec2 screenSize_{0, 0};
  float restingScale_ = 1;
  int pictureCount_ = 0;
  int rasterCount_ = 0;
  long frame_ = 0;
  std::optional<long> lastOverflow_;
};

}  // namespace brakkon
