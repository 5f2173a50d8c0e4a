#pragma once

#include <string_view>

namespace brakkon::scene_shaders {

inline constexpr std::string_view kShadowVertex = R"(
layout(location = 0) in vec4 position;
void main() { gl_Position = position; }
)";

inline constexpr std::string_view kShadowFragment = R"(
out vec4 result;
void main() { result = vec4(1.0); }
)";

// One triangle over the whole target.
inline constexpr std::string_view kBlurVertex = R"(
out vec2 place;
void main() {
  place = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
  gl_Position = vec4(place * 2.0 - 1.0, 0.0, 1.0);
}
)";

inline constexpr std::string_view kBlurFragment = R"(
uniform sampler2D mask;
uniform vec2 reach;
in vec2 place;
out vec4 result;
void main() {
  vec2 other = vec2(reach.x, -reach.y);
  result = vec4(0.25 * (texture(mask, place + reach).r + texture(mask, place - reach).r +
                        texture(mask, place + other).r + texture(mask, place - other).r));
}
)";

// Opens the fragment shaders that show fog and the vignette.
inline constexpr std::string_view kAtmosphere = R"(
uniform vec2 pixelSize;
uniform vec3 background;
uniform vec2 fog;
uniform float vignette;
vec2 ScreenPlace() { return gl_FragCoord.xy * pixelSize; }
vec3 ThroughAir(vec4 color) {
  vec2 offCenter = ScreenPlace() * 2.0 - 1.0;
  float outwards = 0.5 * dot(offCenter, offCenter);
  float haze = clamp(fog.x / gl_FragCoord.w + fog.y, 0.0, 1.0);
  return mix(color.rgb, background * color.a, haze) * (1.0 - vignette * outwards * outwards);
}
)";

inline constexpr std::string_view kSolidVertex = R"(
layout(location = 0) in vec4 position;
layout(location = 1) in vec4 vertexColor;
out vec4 color;
void main() {
  gl_Position = position;
  color = vertexColor;
}
)";

inline constexpr std::string_view kSolidFragment = R"(
in vec4 color;
out vec4 result;
void main() { result = vec4(ThroughAir(vec4(color.rgb, 1.0)), 1.0); }
)";

inline constexpr std::string_view kGroundFragment = R"(
uniform sampler2D mask;
uniform vec3 shadowTint;
in vec4 color;
out vec4 result;
void main() {
  vec3 light = mix(vec3(1.0), shadowTint, texture(mask, ScreenPlace()).r * color.a);
  result = vec4(ThroughAir(vec4(color.rgb * light, 1.0)), 1.0);
}
)";

inline constexpr std::string_view kEdgeVertex = R"(
layout(location = 0) in vec4 position;
layout(location = 1) in vec4 vertexColor;
layout(location = 2) in vec3 vertexCoverage;
out vec4 color;
flat out vec3 coverage;
void main() {
  gl_Position = position;
  color = vertexColor;
  coverage = vertexCoverage;
}
)";

inline constexpr std::string_view kEdgeFragment = R"(
in vec4 color;
flat in vec3 coverage;
out vec4 result;
void main() {
  result = vec4(ThroughAir(color), color.a) * clamp(dot(coverage, vec3(gl_FragCoord.xy, 1.0)), 0.0, 1.0);
}
)";

inline constexpr std::string_view kEffectVertex = R"(
layout(location = 0) in vec4 position;
layout(location = 1) in vec4 vertexColor;
layout(location = 2) in vec4 vertexShape;
layout(location = 3) in vec2 vertexPlace;
out vec4 color;
out vec2 place;
flat out vec4 shape;
void main() {
  gl_Position = position;
  color = vertexColor;
  place = vertexPlace;
  shape = vec4(vertexShape.x, 1.0 / (1.0 - vertexShape.y), 1.6 * vertexShape.z, vertexShape.w);
}
)";

inline constexpr std::string_view kEffectFragment = R"(
in vec4 color;
in vec2 place;
flat in vec4 shape;
out vec4 result;
void main() {
  float radius = length(place) + shape.z * sqrt(abs(place.x * place.y));
  float inside = max(1.0 - abs(radius - shape.x) / (1.0 - shape.x), 0.0);
  float body = min(inside * shape.y, 1.0);
  float core = inside * inside;
  float brightest = max(color.r, max(color.g, color.b));
  result = vec4(mix(color.rgb, vec3(brightest), core * core * shape.w), color.a) * (body * body);
}
)";

}  // namespace brakkon::scene_shaders
