#include "screens/run/offscreen_indicator_ui_controller.h"

#include <optional>

#include "battle/enemy_controller.h"
#include "battle/enemy_manager.h"
#include "battle/in_game_gift_controller.h"
#include "platform/graphics/camera.h"
#include "platform/ui/widget.h"
#include "screens/panel_controller.h"

namespace brakkon {
namespace {

// Keeps the gift marker, which is centred on its place, whole on the screen.
constexpr float kGiftInset = 70;

// Where the line from the screen's centre to the target leaves the square [-0.5, 0.5]²; nothing for one in view.
std::optional<Vec2> EdgePoint(const Component& target) {
  const Vec3 view = Camera::Main()->WorldToViewport(target.Owner().Position());
  const Vec2 offset = Vec2(view) - 0.5f;
  const float reach = std::max(std::abs(offset.x), std::abs(offset.y));
  if (reach <= 0.5f) return std::nullopt;
  return offset / (2 * reach);
}

float ArrowAngle(Vec2 edge) {
  if (std::abs(edge.x) > std::abs(edge.y)) return edge.x < 0 ? 90 : 270;
  return edge.y < 0 ? 180 : 0;
}

}  // namespace

void OffscreenIndicatorUIController::Update() {
  const InGameGiftController& gift = *InGameGiftController::Instance;
  const std::optional<Vec2> giftEdge = gift.GetIsActive() ? EdgePoint(gift) : std::nullopt;
  SetShown(giftIndicator, giftEdge.has_value());
  if (giftEdge) giftIndicator->SetPosition(*giftEdge * (Canvas::Size() - kGiftInset));

  const std::vector<EnemyController*>& enemies = EnemyManager::Instance->EnemyList;
  const size_t followed = enemies.size() <= indicators.size() ? enemies.size() : 0;
  for (size_t i = 0; i < indicators.size(); ++i) {
    const std::optional<Vec2> edge = i < followed ? EdgePoint(*enemies[i]) : std::nullopt;
    SetShown(indicators[i], edge.has_value());
    if (!edge) continue;
    indicators[i]->SetAngle(ArrowAngle(*edge));
    indicators[i]->SetPosition(*edge * Canvas::Size());
  }
}

}  // namespace brakkon
