#pragma once

#include <thread>

namespace brakkon {

// The first touch of a page of memory is most of what it costs to build a scene or open a screen, above all in a
// virtual machine. This has another thread fetch the heap's next pages ahead of need, and makes the allocator keep
// what is freed, since drivers free their buffers and take them again every frame.
class WarmHeap {
 public:
  WarmHeap();

 private:
  std::jthread fetcher_;
};

}  // namespace brakkon
