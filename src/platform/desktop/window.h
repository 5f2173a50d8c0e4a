#pragma once

#include <glm/vec2.hpp>
#include <string_view>

struct SDL_Window;

namespace brakkon {

struct WindowOptions {
  int width = 1280;
  int height = 720;
  // A hidden window can do without a display.
  bool hidden = false;
};

// The game's window with its current OpenGL ES 3.0 context. Throws one clear line when either cannot be had.
class Window {
 public:
  explicit Window(const WindowOptions& options = {});
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  glm::ivec2 Size() const;
  // Larger than the window's size on a high-DPI screen.
  glm::ivec2 PixelSize() const;
  // Of the display that shows the window; 0 when it is unknown or frames do not wait for it.
  int RefreshRate() const;

  void SetIcon(std::string_view svg);
  // Between the window and a borderless full screen at the desktop's resolution; the way back restores the window's
  // size.
  void SwitchFullScreen();
  void Present();

 private:
  [[noreturn]] void Fail(const char* what);
  void Close();

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  bool waitsForRefresh_ = false;
  glm::ivec2 windowedSize_{};
};

}  // namespace brakkon
