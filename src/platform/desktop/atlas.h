#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/desktop/gl_program.h"
#include "platform/desktop/rasters.h"

namespace brakkon {

// The one texture that holds every glyph, sprite and rounded corner in use, packed on shelves.
class Atlas {
 public:
  // No picture may be larger than this.
  static constexpr int kLongestSide = 2040;

  enum class Kind { Corner, Glyph, Picture };

  struct Key {
    Kind kind;
    glm::ivec4 details;

    bool operator==(const Key&) const = default;
  };

  // In texels, y down.
  struct Region {
    Vec2 position;
    Vec2 size;
    // As in the raster.
    Vec2 corner;
  };

  Atlas();

  const Region* Find(const Key& key) const;
  // Sets room aside for a picture; null when there is none.
  const Region* Add(const Key& key, glm::ivec2 size, glm::ivec2 corner);
  void Fill(const Region& region, const Raster& raster);

  void Clear();
  // Clears it too. There is only one larger size.
  void Enlarge();

  GLuint Texture() const { return *texture_; }
  int Side() const { return side_; }

 private:
  struct KeyHash {
    size_t operator()(const Key& key) const;
  };

  struct Shelf {
    int top = 0;
    int height = 0;
    int used = 0;
  };

  void Allocate(int side);
  std::optional<glm::ivec2> Reserve(glm::ivec2 size);

  std::optional<GlTexture> texture_;
  int side_ = 0;
  std::vector<Shelf> shelves_;
  std::unordered_map<Key, Region, KeyHash> regions_;
};

}  // namespace brakkon
