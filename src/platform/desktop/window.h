#pragma once

#include <glm/vec2.hpp>

struct SDL_Window;

namespace brakkon {

struct WindowOptions {
  int width = 1280;
  int height = 720;
  bool hidden = false;
};

// The game's window with its current OpenGL ES 3.0 context. Throws one clear line when either cannot be had.
class Window {
 public:
  explicit Window(const WindowOptions& options = {});
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Larger than the window's size on a high-DPI screen.
  glm::ivec2 PixelSize() const;
  void Present();

  SDL_Window* Native() const { return window_; }

 private:
  [[noreturn]] void Fail(const char* what);
  void Close();

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
};

}  // namespace brakkon
