#pragma once

#include <optional>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/listed.h"

namespace brakkon {

// The look of a ribbon from its first point, a trail's head, to its last.
struct LineStyle {
  float width = 0.2f;
  // Unset, these stay as they are at the first point.
  std::optional<float> endWidth;
  Color color = kWhite;
  std::optional<Color> endColor;
  // A soft beam of light with a hot core, or else a band of paint with crisp edges.
  bool glowing = true;
  // Lies level instead of facing the camera: keep it a little above the floor.
  bool flat = false;
};

// A ribbon through a list of points, for as long as it is live: beams, bolts and aiming lines.
class LineRenderer : public Component, public Listed<LineRenderer> {
 public:
  explicit LineRenderer(const LineStyle& look = {}) : Listed(this), style(look) {}

  LineStyle style;
  std::vector<Vec3> points;
  // The points are in the object's space instead of the world's. The width is never scaled.
  bool local = false;
};

// A ribbon along the way that its object has lately gone. Disabling it clears it. Unless the style says
// otherwise, it narrows and fades to nothing.
class TrailRenderer : public Component, public Listed<TrailRenderer> {
 public:
  explicit TrailRenderer(const LineStyle& look = {}, float seconds = 0.25f);

  LineStyle style;
  // How long a point lasts.
  float time;

  // Call it after putting the object in a new place.
  void Clear() { marks_.clear(); }
  // From the head to the tail.
  void AppendPoints(std::vector<Vec3>& points) const;

  void OnDisable() override { Clear(); }
  void LateUpdate() override;

 private:
  struct Mark {
    Vec3 position;
    double time;
  };

  // Oldest first.
  std::vector<Mark> marks_;
};

}  // namespace brakkon
