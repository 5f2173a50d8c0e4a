#include "platform/desktop/renderer.h"

#include "platform/graphics/lighting.h"
#include "platform/graphics/world_text.h"
#include "platform/ui/canvas.h"

namespace brakkon {

void Renderer::Draw(glm::ivec2 pixelSize) {
  const bool isFirstFrame = size_.x == 0;
  size_ = glm::max(pixelSize, 1);
  std::optional<SceneView> view;
  if (const Camera* camera = Camera::Main()) view.emplace(*camera, Vec2(size_));
  // A first frame without a scene, such as a logo, does not wait for the scene's shaders.
  if (!scene_ && (view || !isFirstFrame)) {
    scene_.emplace();
    heap_.emplace();
  }

  // The last scene's pictures would only make the atlas overflow in the middle of this one.
  if (sceneName_ != Engine::Current().SceneName()) {
    sceneName_ = Engine::Current().SceneName();
    painter_.Forget();
  }

  // The interface is laid out first and drawn last: its new pictures are rasterised meanwhile, and the scene is spared
  // what a panel hides.
  Paint(view);
  if (view) {
    scene_->Draw(*view, painter_.LargestCover());
  } else {
    const Color background = Engine::Get<Atmosphere>().background;
    glViewport(0, 0, size_.x, size_.y);
    glClearColor(background.r, background.g, background.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }

  // A full atlas makes the painter draw early, and the scene has gone over that.
  if (painter_.DrawCalls() > 0) Paint(view);
  painter_.End();
  drawCalls_ = (view ? scene_->DrawCalls() : 0) + painter_.DrawCalls();
}

void Renderer::Paint(const std::optional<SceneView>& view) {
  painter_.Begin(size_);
  if (view) DrawWorldTexts(*view, painter_);
  DrawCanvases(painter_);
}

Bitmap Renderer::Capture() const {
  const size_t rowBytes = size_.x * 4;
  Bitmap bitmap{size_.x, size_.y, std::vector<uint8_t>(rowBytes * size_.y)};
  glReadPixels(0, 0, size_.x, size_.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.rgba.data());
  const auto row = [&](int y) { return bitmap.rgba.begin() + y * rowBytes; };
  for (int y = 0; y < size_.y / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(size_.y - 1 - y));
  for (size_t alpha = 3; alpha < bitmap.rgba.size(); alpha += 4) bitmap.rgba[alpha] = UINT8_MAX;
  return bitmap;
}

}  // namespace brakkon
