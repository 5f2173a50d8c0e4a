#include "platform/desktop/window.h"

#include <SDL.h>
#include <SDL_image.h>

#include <stdexcept>
#include <string>

#include "platform/core/log.h"

#ifdef __SANITIZE_ADDRESS__
// Graphics drivers keep some memory in their globals for good, which the leak checker would take for lost once they
// are unloaded.
extern "C" int dlclose(void* /*library*/) { return 0; }
// The D-Bus library, which SDL starts, loses a block of its own.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so"; }
#endif

namespace brakkon {
namespace {

constexpr glm::ivec2 kSmallestSize{480, 270};
constexpr int kIconSide = 128;

// Left to itself SDL falls back on drivers that show nothing, and the game would run unseen. SDL_VIDEODRIVER
// overrides this choice. Wayland's library complains on stderr when it is tried without a session.
void ChooseVideoDrivers(bool hidden) {
  std::string drivers = SDL_getenv("XDG_RUNTIME_DIR") ? "x11,wayland" : "x11";
  drivers += hidden ? ",offscreen" : ",KMSDRM";
  SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
}

}  // namespace

Window::Window(const WindowOptions& options) {
  ChooseVideoDrivers(options.hidden);
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // A game in a window has no business switching off the desktop's compositor.
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("Cannot open a display");
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  const Uint32 flags =
      SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (options.hidden ? SDL_WINDOW_HIDDEN : 0);
  window_ =
      SDL_CreateWindow("Brakkon", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width, options.height, flags);
  if (window_) context_ = SDL_GL_CreateContext(window_);
  if (!context_) Fail("Cannot draw with OpenGL ES 3.0");
  if (options.hidden) return;
  SDL_SetWindowMinimumSize(window_, kSmallestSize.x, kSmallestSize.y);
  // An input method would swallow the movement keys.
  SDL_StopTextInput();
  waitsForRefresh_ = SDL_GL_SetSwapInterval(1) == 0;
}

Window::~Window() { Close(); }

glm::ivec2 Window::PixelSize() const {
  glm::ivec2 size;
  SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
  return size;
}

glm::ivec2 Window::Size() const {
  glm::ivec2 size;
  SDL_GetWindowSize(window_, &size.x, &size.y);
  return size;
}

int Window::RefreshRate() const {
  SDL_DisplayMode mode{};
  if (waitsForRefresh_) SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window_), &mode);
  return mode.refresh_rate;
}

void Window::SetIcon(std::string_view svg) {
  SDL_RWops* source = SDL_RWFromConstMem(svg.data(), svg.size());
  if (!source) return;
  SDL_Surface* icon = IMG_LoadSizedSVG_RW(source, kIconSide, kIconSide);
  SDL_RWclose(source);
  SDL_SetWindowIcon(window_, icon);
  SDL_FreeSurface(icon);
}

void Window::SwitchFullScreen() {
  const bool isFullScreen = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN;
  if (!isFullScreen) windowedSize_ = Size();
  if (SDL_SetWindowFullscreen(window_, isFullScreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
    Log("The window cannot switch to or from the full screen: {}", SDL_GetError());
    return;
  }
  if (isFullScreen) SDL_SetWindowSize(window_, windowedSize_.x, windowedSize_.y);
}

void Window::Present() { SDL_GL_SwapWindow(window_); }

void Window::Fail(const char* what) {
  const std::string message = fmt::format("{}: {}", what, SDL_GetError());
  Close();
  throw std::runtime_error(message);
}

void Window::Close() {
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace brakkon
