#include "platform/graphics/thumbnailer.h"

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

}  // namespace

Thumbnailer::~Thumbnailer() {
  {
    const std::scoped_lock lock(mutex_);
    waiting_.clear();
  }
  thread_.request_stop();
}

void Thumbnailer::Make(ThumbnailOrder order, Done done) {
  if (!codec_) codec_ = Outside().images;
  const std::uint64_t id = ++lastId_;
  callbacks_.emplace(id, std::move(done));
  {
    const std::scoped_lock lock(mutex_);
    waiting_.push_back({id, std::move(order)});
  }
  changed_.notify_all();
  if (!thread_.joinable()) thread_ = std::jthread([this](std::stop_token stop) { Work(stop); });
}

void Thumbnailer::Settle() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return waiting_.empty() && !isWorking_; });
}

void Thumbnailer::Step(Phase phase) {
  if (phase != Phase::Input) return;
  std::unique_lock lock(mutex_);
  auto made = std::exchange(made_, {});
  lock.unlock();
  for (auto& [id, thumbnail] : made) {
    const auto found = callbacks_.find(id);
    const Done done = std::move(found->second);
    callbacks_.erase(found);
    if (done) done(std::move(thumbnail));
  }
}

void Thumbnailer::Work(const std::stop_token& stop) {
  std::unique_lock lock(mutex_);
  while (changed_.wait(lock, stop, [this] { return !waiting_.empty(); }) && !stop.stop_requested()) {
    const Job job = std::move(waiting_.front());
    waiting_.pop_front();
    isWorking_ = true;
    lock.unlock();
    Thumbnail thumbnail = MakeThumbnail(codec_, job.order);
    lock.lock();
    made_.emplace_back(job.id, std::move(thumbnail));
    isWorking_ = false;
    changed_.notify_all();
  }
}

}  // namespace brakkon
