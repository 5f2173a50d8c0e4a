#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

// What a player could see and press right now, for those who play the game through touches alone.
namespace brakkon {

class Button;

struct ReachableButton {
  Button* button = nullptr;
  // The names of its canvas's object and of its own.
  std::string canvas;
  std::string name;
  // In pixels.
  Vec2 center{0, 0};
};

// The interactable buttons that a touch on their centre would reach, topmost first.
std::vector<ReachableButton> ReachableButtons();
// The topmost of them that is called "Name" or "Canvas/Name".
std::optional<ReachableButton> FindButton(std::string_view name);

// The texts that are drawn, lowest first; also those that a panel lies over. An empty name means every canvas.
std::vector<std::string> VisibleTexts(std::string_view canvasName = {});
bool IsCanvasShown(std::string_view canvasName);

}  // namespace brakkon
