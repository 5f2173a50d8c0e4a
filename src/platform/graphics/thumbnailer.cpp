/*
 * Make queues each order as a future with its callback, a worker decodes and shrinks the picture,
 * and Step hands over finished results in the input phase. A failure on the way yields an empty
 * thumbnail, which still reaches the callback.
 */
#include "platform/graphics/thumbnailer.h"

#include <chrono>
#include <utility>

#include "platform/core/platform.h"

namespace brakkon {
namespace {

Thumbnail MakeThumbnail(const ImageCodec* codec, const ThumbnailOrder& order) {
  // A picture too large to keep is refused before its pixels take any memory.
  const std::optional<glm::ivec2> claimed = codec ? codec->ClaimedSize(order.file) : std::nullopt;
  if (!claimed || std::max(claimed->x, claimed->y) > order.mostSide) return {};
  std::optional<Bitmap> decoded = codec->Decode(order.file);
  if (!decoded) return {};
  Thumbnail thumbnail{std::make_shared<const Bitmap>(Shrink(std::move(*decoded), order.largest, order.keepAspect))};
  if (order.png == ThumbnailOrder::Png::Always) thumbnail.png = codec->EncodePng(*thumbnail.picture);
  return thumbnail;
}

bool IsReady(const std::future<Thumbnail>& thumbnail) {
  return thumbnail.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

}  // namespace

Thumbnailer::Thumbnailer() : codec_(Outside().images) {}

void Thumbnailer::Make(ThumbnailOrder order, Done done) {
  orders_.push_back({workers_.Start([codec = codec_, order = std::move(order)] { return MakeThumbnail(codec, order); }),
                     std::move(done)});
}

void Thumbnailer::Settle() {
  for (const Order& order : orders_) order.thumbnail.wait();
}

void Thumbnailer::Step(Phase phase) {
  if (phase != Phase::Input) return;
  // A callback may order another thumbnail, which comes back with a later frame.
  for (std::size_t ready = orders_.size(); ready > 0 && IsReady(orders_.front().thumbnail); --ready) {
    // The order leaves the queue before get() uses up its future, so a callback that calls
    // Settle() does not wait on a spent one.
    Order order = std::move(orders_.front());
    orders_.pop_front();
    if (order.done) order.done(order.thumbnail.get());
  }
}

}  // namespace brakkon
