/*
 * Shrinks pictures with a box filter worked out one axis at a time. Shrink picks a size within the
 * limit and hands over to Averaged, which can also be called directly with a size. The table of
 * covered pixels and shares is built once per axis, and each target pixel then combines a row
 * entry with a column entry.
 */
#include "platform/graphics/bitmap.h"

namespace brakkon {
namespace {

constexpr int kChannels = 4;
constexpr int kAlpha = 3;

// The source pixels of a line that one pixel of the smaller line covers, and the share of it that each one makes up.
struct Span {
  int first = 0;
  std::vector<float> shares;
};

// The shares of a span add up to 1. From 5 pixels to 2 the step is 2.5: the first span starts at 0
// with 0.4, 0.4, 0.2 and the second at 2 with 0.2, 0.4, 0.4, so both take part of pixel 2.
std::vector<Span> Spans(int from, int to) {
  const double step = static_cast<double>(from) / to;
  std::vector<Span> spans(to);
  for (int i = 0; i < to; ++i) {
    const double start = i * step;
    // Without the cap, rounding could carry the last span past the source's edge.
    const double end = std::min<double>(from, (i + 1) * step);
    Span& span = spans[i];
    span.first = static_cast<int>(start);
    for (int pixel = span.first; pixel < end; ++pixel) {
      span.shares.push_back(
          static_cast<float>((std::min<double>(end, pixel + 1) - std::max<double>(start, pixel)) / step));
    }
  }
  return spans;
}

glm::ivec2 FittingSize(glm::ivec2 size, glm::ivec2 largest, bool keepAspect) {
  largest = glm::max(largest, glm::ivec2(1));
  if (!keepAspect) return glm::min(size, largest);
  const float scale = std::min({1.0f, static_cast<float>(largest.x) / size.x, static_cast<float>(largest.y) / size.y});
  // A 1000 by 2 picture held to 100 by 100 scales by 0.1, and its height would round to 0 without
  // the lower bound.
  return glm::clamp(glm::ivec2(glm::round(Vec2(size) * scale)), glm::ivec2(1), largest);
}

}  // namespace

Bitmap Shrink(Bitmap bitmap, glm::ivec2 largest, bool keepAspect) {
  if (bitmap.width <= 0 || bitmap.height <= 0) return bitmap;
  const glm::ivec2 size = FittingSize(bitmap.Size(), largest, keepAspect);
  if (size == bitmap.Size()) return bitmap;
  return Averaged(bitmap, size);
}

Bitmap Averaged(const Bitmap& bitmap, glm::ivec2 size) {
  if (bitmap.width <= 0 || bitmap.height <= 0 || size.x <= 0 || size.y <= 0) return {};
  const std::vector<Span> columns = Spans(bitmap.width, size.x);
  const std::vector<Span> rows = Spans(bitmap.height, size.y);
  Bitmap small{size.x, size.y, std::vector<std::uint8_t>(std::size_t{kChannels} * size.x * size.y)};
  // Colours are summed by their cover, so that a clear pixel lends its neighbours no colour of its own.
  std::vector<float> line(std::size_t{kChannels} * size.x);
  for (int y = 0; y < size.y; ++y) {
    std::ranges::fill(line, 0.0f);
    const Span& row = rows[y];
    for (int i = 0; i < std::ssize(row.shares); ++i) {
      const std::uint8_t* source = &bitmap.rgba[std::size_t{kChannels} * bitmap.width * (row.first + i)];
      for (int x = 0; x < size.x; ++x) {
        const Span& column = columns[x];
        float* sum = &line[std::size_t{kChannels} * x];
        for (int j = 0; j < std::ssize(column.shares); ++j) {
          const std::uint8_t* pixel = &source[std::size_t{kChannels} * (column.first + j)];
          // Both sets of shares add up to 1, so the covers sum to the average alpha.
          const float cover = row.shares[i] * column.shares[j] * pixel[kAlpha];
          for (int channel = 0; channel < kAlpha; ++channel) sum[channel] += cover * pixel[channel];
          sum[kAlpha] += cover;
        }
      }
    }
    std::uint8_t* out = &small.rgba[std::size_t{kChannels} * size.x * y];
    for (int x = 0; x < size.x; ++x) {
      const float* sum = &line[std::size_t{kChannels} * x];
      const float alpha = sum[kAlpha];
      for (int channel = 0; channel < kAlpha; ++channel) {
        // An opaque red pixel averaged evenly with a clear one has alpha 127.5, stored as 128, and
        // its red stays 255.
        out[kChannels * x + channel] =
            alpha > 0 ? static_cast<std::uint8_t>(std::clamp(sum[channel] / alpha + 0.5f, 0.0f, 255.0f)) : 0;
      }
      out[kChannels * x + kAlpha] = static_cast<std::uint8_t>(std::clamp(alpha + 0.5f, 0.0f, 255.0f));
    }
  }
  return small;
}

}  // namespace brakkon
