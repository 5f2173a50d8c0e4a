/*
 * Turns SDL events into calls on the current engine and its Input. Mouse and touch both end in
 * Point, which numbers each contact from its press to its release; keys collect in a set, from
 * which both stick directions are worked out anew after a change. Losing focus or being hidden
 * drops all contacts and keys at once. Two results, the minimised state and a wish to switch to or
 * from full screen, are kept for the owner to ask for.
 */
#include "platform/desktop/event_translator.h"

#include <SDL.h>

namespace brakkon {
namespace {

struct StickKeys {
  KeyStick stick;
  SDL_Scancode up, left, down, right;
};

// Scancodes name places on the keyboard, not letters, so the WASD block keeps its shape on other
// layouts.
constexpr StickKeys kStickKeys[] = {
    {KeyStick::Move, SDL_SCANCODE_W, SDL_SCANCODE_A, SDL_SCANCODE_S, SDL_SCANCODE_D},
    {KeyStick::Aim, SDL_SCANCODE_UP, SDL_SCANCODE_LEFT, SDL_SCANCODE_DOWN, SDL_SCANCODE_RIGHT},
};

// SDL reserves this device id for the mouse, so its contact cannot be mixed up with a finger on a
// touch screen.
constexpr std::pair<std::int64_t, std::int64_t> kMouse{SDL_MOUSE_TOUCHID, 0};

}  // namespace

bool SwitchesFullScreen(const SDL_KeyboardEvent& key) {
  const bool isEnter = key.keysym.sym == SDLK_RETURN || key.keysym.sym == SDLK_KP_ENTER;
  return key.keysym.sym == SDLK_F11 || (isEnter && (key.keysym.mod & KMOD_ALT));
}

void EventTranslator::SetSizes(Vec2 windowSize, Vec2 pixelSize) {
  // Translate divides by this size, so it must not be zero.
  windowSize_ = glm::max(windowSize, Vec2(1));
  Engine::Get<Input>().screenSize = glm::max(pixelSize, Vec2(1));
}

void EventTranslator::Translate(const SDL_Event& event) {
  // SDL repeats a finger as mouse events, which must not count twice.
  const auto mouse = [&](Touch::Kind kind, const auto& report) {
    if (report.which != SDL_TOUCH_MOUSEID) Point(kind, kMouse, Vec2(report.x, report.y) / windowSize_);
  };
  const auto finger = [&](Touch::Kind kind) {
    Point(kind, {event.tfinger.touchId, event.tfinger.fingerId}, {event.tfinger.x, event.tfinger.y});
  };

  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return;
      return mouse(event.type == SDL_MOUSEBUTTONDOWN ? Touch::Kind::Down : Touch::Kind::Up, event.button);
    case SDL_MOUSEMOTION:
      return mouse(Touch::Kind::Move, event.motion);
    case SDL_FINGERDOWN:
      return finger(Touch::Kind::Down);
    case SDL_FINGERMOTION:
      return finger(Touch::Kind::Move);
    case SDL_FINGERUP:
      return finger(Touch::Kind::Up);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (event.key.repeat) return;
      if (SwitchesFullScreen(event.key)) {
        // Two presses before the owner asks cancel out. Press and release both stop here, so
        // neither is passed to SetKey.
        if (event.type == SDL_KEYDOWN) switchesFullScreen_ = !switchesFullScreen_;
        return;
      }
      // By its meaning, since some people move Escape to another key.
      if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_ESCAPE) Engine::Get<Input>().PushBackKey();
      return SetKey(event.key.keysym.scancode, event.type == SDL_KEYDOWN);
    case SDL_WINDOWEVENT:
      return TranslateWindowEvent(event.window.event);
    // SDL reports SIGINT and SIGTERM this way too.
    case SDL_QUIT:
      return Engine::Current().Quit();
  }
}

// Only a Down opens a contact. Moves of a mouse with no button held, and whatever follows
// LetGoOfEverything until the next Down, find none and are dropped.
void EventTranslator::Point(Touch::Kind kind, Pointer pointer, Vec2 place) {
  if (kind == Touch::Kind::Down && !contacts_.contains(pointer)) contacts_[pointer].finger = nextFinger_++;
  const auto found = contacts_.find(pointer);
  if (found == contacts_.end()) return;
  Contact& contact = found->second;
  // SDL counts y from the top, the engine from the bottom: on a screen of 800 by 600, (0.25, 0.25)
  // becomes (200, 450).
  contact.position = Vec2(place.x, 1 - place.y) * ScreenSize();
  Engine::Get<Input>().PushTouch({kind, contact.finger, contact.position});
  if (kind == Touch::Kind::Up) contacts_.erase(found);
}

void EventTranslator::SetKey(int scancode, bool down) {
  if (down) {
    heldKeys_.insert(scancode);
  } else {
    heldKeys_.erase(scancode);
  }
  ReportKeys();
}

void EventTranslator::TranslateWindowEvent(int what) {
  switch (what) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      return Engine::Current().SetFocus(true);
    case SDL_WINDOWEVENT_FOCUS_LOST:
      // Contacts end before the engine hears that focus is gone.
      LetGoOfEverything();
      return Engine::Current().SetFocus(false);
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
      minimised_ = true;
      return LetGoOfEverything();
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
      minimised_ = false;
  }
}

// The release of whatever is held now will go to another window.
void EventTranslator::LetGoOfEverything() {
  // Each contact ends where it was last seen, and as a Cancel, so that it can be told from a
  // finger really lifted.
  for (const auto& [pointer, contact] : contacts_) {
    Engine::Get<Input>().PushTouch({Touch::Kind::Cancel, contact.finger, contact.position});
  }
  contacts_.clear();
  heldKeys_.clear();
  ReportKeys();
}

void EventTranslator::ReportKeys() const {
  // Opposite keys cancel out: A with D gives 0. W with D gives (1, 1), which is longer than 1 and
  // is not shortened here.
  const auto axis = [&](int less, int more) { return heldKeys_.contains(more) - heldKeys_.contains(less); };
  for (const StickKeys& keys : kStickKeys) {
    Engine::Get<Input>().SetKeyDirection(keys.stick, Vec2(axis(keys.left, keys.right), axis(keys.down, keys.up)));
  }
}

}  // namespace brakkon
