/*
 * Samples an object's path as timed marks and returns them newest first, as the points of a
 * ribbon.
 */
#include "platform/graphics/line_renderer.h"

namespace brakkon {
namespace {

constexpr float kMarkSpacing = 0.3f;

}  // namespace

TrailRenderer::TrailRenderer(const LineStyle& look, float seconds) : Listed(this), style(look), time(seconds) {
  style.endWidth = look.endWidth.value_or(0);
  style.endColor = look.endColor.value_or(look.color.WithAlpha(0));
}

void TrailRenderer::LateUpdate() {
  const double now = Time::Elapsed();
  // Expiry comes first: an object at rest whose last mark goes gets a new one in the same call.
  std::erase_if(marks_, [&](const Mark& mark) { return now - mark.time > time; });
  const Vec3 position = Owner().Position();
  if (marks_.empty() || Distance(marks_.back().position, position) >= kMarkSpacing) marks_.push_back({position, now});
}

void TrailRenderer::AppendPoints(std::vector<Vec3>& points) const {
  if (marks_.empty()) return;
  // The live position leads, so that the head keeps up between marks; on a mark it would be
  // doubled.
  if (Owner().Position() != marks_.back().position) points.push_back(Owner().Position());
  for (auto mark = marks_.rbegin(); mark != marks_.rend(); ++mark) points.push_back(mark->position);
}

}  // namespace brakkon
