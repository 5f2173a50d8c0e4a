#pragma once

#include <optional>

#include "platform/desktop/gl_painter.h"
#include "platform/desktop/scene_renderer.h"
#include "platform/desktop/warm_heap.h"

namespace brakkon {

// Draws whole frames of the running engine into the window: the scene, its labels, then the interface.
class Renderer {
 public:
  // Needs a current GL context for as long as it lives. It may be made before the engine and outlive it.
  explicit Renderer(const Resources& resources) : painter_(resources) {}

  // For frames that a player watches, which had better be on time than complete.
  void StopWaitingForPictures() { painter_.StopWaitingForPictures(); }

  void Draw(glm::ivec2 pixelSize);
  // The last frame; take it before the window presents.
  Bitmap Capture() const;

  // Of the last frame.
  int DrawCalls() const { return drawCalls_; }
  TextMeasurer& Measurer() { return painter_.Measurer(); }

 private:
  void Paint(const std::optional<SceneView>& view);

  GlPainter painter_;
  std::optional<WarmHeap> heap_;
  std::optional<SceneRenderer> scene_;
  glm::ivec2 size_{0, 0};
  std::string sceneName_;
  int drawCalls_ = 0;
};

}  // namespace brakkon
