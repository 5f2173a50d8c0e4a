#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <string>

#include "platform/core/engine.h"
#include "platform/core/workers.h"
#include "platform/graphics/bitmap.h"

namespace brakkon {

struct ThumbnailOrder {
  enum class Png { Never, Always };

  // PNG or JPEG.
  std::string file;
  // In pixels.
  glm::ivec2 largest{0, 0};
  bool keepAspect = true;
  // A picture that is larger still is refused.
  int mostSide = ImageCodec::kMaxSide;
  Png png = Png::Never;
};

struct Thumbnail {
  // None when the file is not a picture, or one that was refused.
  std::shared_ptr<const Bitmap> picture;
  // The picture as a PNG, when the order asks for one.
  std::string png;
};

// Decodes downloaded pictures, shrinks them to the size at which they are drawn, and encodes them again, on a thread
// of its own, so that no frame waits for a large picture. Each thumbnail comes back on the main thread at the start
// of a frame, in the order asked for. When the game ends, the orders not yet begun are dropped, so it waits for one
// picture at most.
class Thumbnailer : public System {
 public:
  using Done = std::function<void(Thumbnail)>;

  // Takes the platform's codec, which the worker then uses alone.
  Thumbnailer();

  // `done` is never run inside this call, and not at all when the game ends first.
  void Make(ThumbnailOrder order, Done done);

  // Waits until every order so far is made, so that all of them come back with the next frame. Those who step the
  // game by hand call it to see the same game every time.
  void Settle();

  // Orders not yet begun.
  std::size_t Waiting() const { return workers_.Waiting(); }

  void Step(Phase phase) override;

 private:
  struct Order {
    std::future<Thumbnail> thumbnail;
    Done done;
  };

  const ImageCodec* const codec_;
  std::deque<Order> orders_;
  // Last, so that it has ended before the rest goes.
  Workers workers_{1, Workers::Priority::Background};
};

}  // namespace brakkon
