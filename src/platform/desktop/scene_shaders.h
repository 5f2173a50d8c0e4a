/*
 * Holds the GLSL text of the four scene programs. kAtmosphere goes in front of the stages that
 * call ThroughAir or AtVertex, which are the solid and edge vertex shaders and the ground fragment
 * shader. Attribute locations and uniform names must agree with those the renderer sets. Solids
 * and ground come out opaque, while edges and effects come out premultiplied for blending.
 */
#pragma once

#include <string_view>

namespace brakkon::scene_shaders {

// Opens the shaders that show fog and the vignette. A place on the screen runs from -1 to 1.
inline constexpr std::string_view kAtmosphere = R"(
uniform vec3 background;
uniform vec2 fog;
uniform float vignette;
vec3 ThroughAir(vec4 color, vec2 place, float depth) {
  float outwards = 0.5 * dot(place, place);
  float haze = clamp(fog.x * depth + fog.y, 0.0, 1.0);
  return mix(color.rgb, background * color.a, haze) * (1.0 - vignette * outwards * outwards);
}
vec3 AtVertex(vec4 color, vec4 position) {
  return ThroughAir(color, clamp(position.xy / max(position.w, 0.001), -1.0, 1.0), position.w);
}
)";

// Solids are small enough for the air to be worked out at their corners; the ground is not.
inline constexpr std::string_view kSolidVertex = R"(
layout(location = 0) in vec4 position;
layout(location = 1) in vec4 vertexColor;
out vec3 color;
void main() {
  gl_Position = position;
  color = AtVertex(vec4(vertexColor.rgb, 1.0), position);
}
)";

inline constexpr std::string_view kSolidFragment = R"(
in vec3 color;
out vec4 result;
void main() { result = vec4(color, 1.0); }
)";

inline constexpr std::string_view kGroundVertex = R"(
layout(location = 0) in vec4 position;
layout(location = 1) in vec4 vertexColor;
out vec4 color;
void main() {
  gl_Position = position;
  color = vertexColor;
}
)";

inline constexpr std::string_view kGroundFragment = R"(
uniform sampler2D mask;
uniform vec2 pixelSize;
uniform vec3 shadowTint;
in vec4 color;
out vec4 result;
void main() {
  vec2 place = gl_FragCoord.xy * pixelSize;
  vec3 light = mix(vec3(1.0), shadowTint, texture(mask, place).r * color.a);
  result = vec4(ThroughAir(vec4(color.rgb * light, 1.0), place * 2.0 - 1.0, 1.0 / gl_FragCoord.w), 1.0);
}
)";

// The colour is premultiplied and ThroughAir scales the background by its alpha, so an edge of
// alpha 0.5 in full haze adds half the background.
inline constexpr std::string_view kEdgeVertex = R"(
layout(location = 0) in vec4 position;
layout(location = 1) in vec4 vertexColor;
layout(location = 2) in vec3 vertexCoverage;
out vec4 color;
flat out vec3 coverage;
void main() {
  gl_Position = position;
  color = vec4(AtVertex(vertexColor, position), vertexColor.a);
  coverage = vertexCoverage;
}
)";

// The coverage is a linear function of the pixel position, constant along the line's vertices: (0,
// 1, -100) gives 0.5 at height 100.5, and is clamped to 0 below 100 and to 1 above 101.
inline constexpr std::string_view kEdgeFragment = R"(
in vec4 color;
flat in vec3 coverage;
out vec4 result;
void main() { result = color * clamp(dot(coverage, vec3(gl_FragCoord.xy, 1.0)), 0.0, 1.0); }
)";

// The divisions are done per vertex and passed on flat, which spares them at each pixel. The first
// two shape values must stay below 1, or the divisors reach zero.
inline constexpr std::string_view kEffectVertex = R"(
layout(location = 0) in vec4 position;
layout(location = 1) in vec4 vertexColor;
layout(location = 2) in vec4 vertexShape;
layout(location = 3) in vec2 vertexPlace;
out vec4 color;
out vec2 place;
flat out vec4 shape;
flat out float falloff;
void main() {
  gl_Position = position;
  color = vertexColor;
  place = vertexPlace;
  shape = vec4(vertexShape.x, 1.0 / (1.0 - vertexShape.y), 1.6 * vertexShape.z, vertexShape.w);
  falloff = 1.0 / (1.0 - vertexShape.x);
}
)";

inline constexpr std::string_view kEffectFragment = R"(
in vec4 color;
in vec2 place;
flat in vec4 shape;
flat in float falloff;
out vec4 result;
void main() {
  float radius = length(place) + shape.z * sqrt(abs(place.x * place.y));
  float inside = max(1.0 - abs(radius - shape.x) * falloff, 0.0);
  float body = min(inside * shape.y, 1.0);
  float core = inside * inside;
  float brightest = max(color.r, max(color.g, color.b));
  result = vec4(mix(color.rgb, vec3(brightest), core * core * shape.w), color.a) * (body * body);
}
)";

}  // namespace brakkon::scene_shaders
