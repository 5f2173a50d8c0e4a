/*
 * Gives each key a rectangle in one square texture and uploads pixels into it. Add reserves the
 * room and records the region, Fill then writes the raster there, and Find returns the region from
 * then on. Clear and Enlarge forget all regions, so pointers from Find and Add must not be kept
 * across them.
 */
#include "platform/desktop/atlas.h"

namespace brakkon {
namespace {

constexpr int kFirstSide = 2048;
constexpr int kLargerSide = 4096;
constexpr int kShelfStep = 8;

}  // namespace

size_t Atlas::KeyHash::operator()(const Key& key) const {
  constexpr size_t kPrime = 1000003;
  size_t hash = static_cast<size_t>(key.kind);
  for (int i = 0; i < key.details.length(); ++i) hash = hash * kPrime + key.details[i];
  return hash;
}

Atlas::Atlas() { Allocate(kFirstSide); }

const Atlas::Region* Atlas::Find(const Key& key) const {
  const auto found = regions_.find(key);
  return found == regions_.end() ? nullptr : &found->second;
}

const Atlas::Region* Atlas::Add(const Key& key, glm::ivec2 size, glm::ivec2 corner) {
  // An empty picture is recorded as well, so Find knows it, but it takes no room and Fill skips
  // it.
  if (size.x == 0 || size.y == 0) return &regions_[key];
  // A clear texel all round keeps the filter from reading the neighbours.
  const std::optional<glm::ivec2> place = Reserve(size + 2);
  return place ? &(regions_[key] = {*place + 1, size, corner}) : nullptr;
}

void Atlas::Fill(const Region& region, const Raster& raster) {
  if (region.size == Vec2(0)) return;
  // Steps back over the border that Add left: a 10 by 10 picture uploads 12 by 12 texels. The
  // clear rim also overwrites what was there before a Clear.
  const glm::ivec2 place = region.position - 1.0f;
  const glm::ivec2 size = region.size + 2.0f;
  std::vector<Texel> framed(size.x * size.y, Texel(0));
  for (int y = 0; y < raster.size.y; ++y) {
    std::copy_n(&raster.texels[y * raster.size.x], raster.size.x, &framed[(y + 1) * size.x + 1]);
  }
  glBindTexture(GL_TEXTURE_2D, *texture_);
  glTexSubImage2D(GL_TEXTURE_2D, 0, place.x, place.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, framed.data());
}

void Atlas::Clear() {
  shelves_.clear();
  regions_.clear();
}

void Atlas::Enlarge() {
  Clear();
  GLint longest = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &longest);
  // When the texture is already large, or the driver allows no larger one, only the clearing takes
  // effect.
  if (side_ < kLargerSide && longest >= kLargerSide) Allocate(kLargerSide);
}

void Atlas::Allocate(int side) {
  side_ = side;
  AllocateTexture(texture_.emplace(), GL_RGBA8, side, side);
}

std::optional<glm::ivec2> Atlas::Reserve(glm::ivec2 size) {
  // Rounded up so that similar heights share a shelf: 13 becomes 16, and 16 stays.
  const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
  Shelf* best = nullptr;
  for (Shelf& shelf : shelves_) {
    const bool fits = shelf.height >= height && shelf.used + size.x <= side_;
    if (fits && (!best || shelf.height < best->height)) best = &shelf;
  }
  const int top = shelves_.empty() ? 0 : shelves_.back().top + shelves_.back().height;
  // For a height of 16 a shelf of 24 will do, but one of 32 is passed over for a new shelf. If
  // there is no room for a new one, the high shelf is used after all.
  const bool wasteful = !best || best->height > height * 3 / 2;
  if (wasteful && top + height <= side_ && size.x <= side_) best = &shelves_.emplace_back(Shelf{top, height});
  if (!best) return std::nullopt;
  best->used += size.x;
  return glm::ivec2(best->used - size.x, best->top);
}

}  // namespace brakkon
