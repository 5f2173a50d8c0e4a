#include "platform/graphics/thumbnailer.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/core/time.h"
#include "platform/desktop/sdl_image_codec.h"
#include "support/promotion.h"

namespace brakkon {
namespace {

using testing::Each;
using testing::Ne;

// Lets each decode through only when the test says so, and notes the thread that asked for it.
class GatedCodec : public ImageCodec {
 public:
  std::optional<glm::ivec2> ClaimedSize(std::string_view file) const override { return codec_.ClaimedSize(file); }

  std::optional<Bitmap> Decode(std::string_view file) const override {
    std::unique_lock lock(mutex_);
    threads_.push_back(std::this_thread::get_id());
    ++decodes_;
    changed_.notify_all();
    // A decode that is never let through fails the test instead of hanging it.
    changed_.wait_for(lock, std::chrono::seconds(2), [this] { return passes_ > 0; });
    if (passes_ > 0) --passes_;
    lock.unlock();
    return codec_.Decode(file);
  }

  std::string EncodePng(const Bitmap& bitmap) const override {
    const std::scoped_lock lock(mutex_);
    threads_.push_back(std::this_thread::get_id());
    return codec_.EncodePng(bitmap);
  }

  void LetThrough(int count) {
    const std::scoped_lock lock(mutex_);
    passes_ += count;
    changed_.notify_all();
  }

  void AwaitDecodes(int count) const {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return decodes_ >= count; });
  }

  int Decodes() const {
    const std::scoped_lock lock(mutex_);
    return decodes_;
  }

  std::vector<std::thread::id> Threads() const {
    const std::scoped_lock lock(mutex_);
    return threads_;
  }

 private:
  SdlImageCodec codec_;
  mutable std::mutex mutex_;
  mutable std::condition_variable changed_;
  mutable std::vector<std::thread::id> threads_;
  mutable int passes_ = 0;
  mutable int decodes_ = 0;
};

const std::string& LargePng() {
  static const std::string png = PlainPng(0x336699, 2048);
  return png;
}

TEST(ThumbnailerTest, FramesGoOnWhileALargePictureIsMadeSmallOnAnotherThread) {
  GatedCodec codec;
  Engine engine({.images = &codec});
  std::optional<Thumbnail> made;
  Engine::Get<Thumbnailer>().Make({.file = LargePng(), .largest = {156, 100}, .png = ThumbnailOrder::Png::Always},
                                  [&](Thumbnail thumbnail) { made = std::move(thumbnail); });
  codec.AwaitDecodes(1);
  for (int frame = 0; frame < 10; ++frame) engine.Step(Time::kFixedStep);
  EXPECT_FALSE(made);

  codec.LetThrough(1);
  Engine::Get<Thumbnailer>().Settle();
  EXPECT_FALSE(made) << "a thumbnail comes back with a frame";
  engine.Step(Time::kFixedStep);
  ASSERT_TRUE(made && made->picture);
  EXPECT_EQ(made->picture->Size(), glm::ivec2(100, 100));
  EXPECT_EQ(SdlImageCodec().Decode(made->png)->Size(), glm::ivec2(100, 100));
  EXPECT_THAT(codec.Threads(), Each(Ne(std::this_thread::get_id())));
}

// A small file whose header claims a picture of `side` x `side`, which its pixels are not.
std::string ClaimingSide(std::string png, std::uint32_t side) {
  constexpr std::size_t kWidthAt = 16;
  for (std::size_t at : {kWidthAt, kWidthAt + 4}) {
    for (int byte = 0; byte < 4; ++byte) png[at + byte] = static_cast<char>(side >> (24 - 8 * byte));
  }
  return png;
}

TEST(ThumbnailerTest, RefusesWhatIsNoPictureOrTooLargeUndecodedAndEncodesOnlyWhatIsAskedFor) {
  const std::string small = PlainPng(0x336699, 64);
  const struct {
    ThumbnailOrder order;
    std::optional<glm::ivec2> size;
    bool hasPng;
  } cases[] = {
      {{.file = "not a picture", .largest = {64, 64}, .png = ThumbnailOrder::Png::Always}, std::nullopt, false},
      {{.file = PlainPng(0, 65), .largest = {32, 32}, .mostSide = 64}, std::nullopt, false},
      {{.file = ClaimingSide(small, 4096), .largest = {32, 32}, .mostSide = 2048}, std::nullopt, false},
      {{.file = small, .largest = {156, 156}}, glm::ivec2(64, 64), false},
      {{.file = small, .largest = {156, 156}, .png = ThumbnailOrder::Png::Always}, glm::ivec2(64, 64), true},
      {{.file = small, .largest = {32, 16}}, glm::ivec2(16, 16), false},
      {{.file = small, .largest = {32, 16}, .png = ThumbnailOrder::Png::Always}, glm::ivec2(16, 16), true},
  };
  GatedCodec codec;
  codec.LetThrough(std::size(cases));
  Engine engine({.images = &codec});
  std::vector<Thumbnail> made(std::size(cases));
  for (size_t i = 0; i < std::size(cases); ++i) {
    Engine::Get<Thumbnailer>().Make(cases[i].order,
                                    [&made, i](Thumbnail thumbnail) { made[i] = std::move(thumbnail); });
  }
  Engine::Get<Thumbnailer>().Settle();
  engine.Step(Time::kFixedStep);
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(made[i].picture ? std::optional(made[i].picture->Size()) : std::nullopt, cases[i].size) << i;
    EXPECT_EQ(!made[i].png.empty(), cases[i].hasPng) << i;
  }
  // What is refused is refused on its header alone, before the decoder allocates what it claims.
  EXPECT_EQ(codec.Decodes(), std::ranges::count_if(cases, [](const auto& c) { return c.size.has_value(); }));
}

// Quitting waits for the picture in hand, not for the ones behind it.
TEST(ThumbnailerTest, EndingTheGameDropsTheOrdersNotBegun) {
  GatedCodec codec;
  int made = 0;
  std::jthread letter;
  {
    Engine engine({.images = &codec});
    const Thumbnailer& thumbnailer = Engine::Get<Thumbnailer>();
    for (int i = 0; i < 5; ++i) {
      Engine::Get<Thumbnailer>().Make({.file = LargePng(), .largest = {64, 64}}, [&](Thumbnail) { ++made; });
    }
    codec.AwaitDecodes(1);
    EXPECT_EQ(thumbnailer.Waiting(), 4u);
    // The decode in hand is let through only once the ending game has dropped the others, one of which would
    // otherwise be decoded, and wait in vain.
    letter = std::jthread([&] {
      while (thumbnailer.Waiting() > 0) std::this_thread::yield();
      codec.LetThrough(1);
    });
  }
  letter.join();
  EXPECT_EQ(codec.Decodes(), 1);
  EXPECT_EQ(made, 0);
}

}  // namespace
}  // namespace brakkon
