#include "platform/desktop/warm_heap.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>

namespace brakkon {
namespace {

// About what the main scene and its first screens take.
constexpr size_t kFetchedBytes = 24 << 20;
// The kernel holds up the process's other threads while it fetches a stretch.
constexpr size_t kStretchBytes = 256 << 10;

}  // namespace

WarmHeap::WarmHeap() {
  mallopt(M_TRIM_THRESHOLD, 2 * kFetchedBytes);
  mallopt(M_MMAP_THRESHOLD, kFetchedBytes + kStretchBytes);
  mallopt(M_ARENA_MAX, 1);
  void* const block = std::malloc(kFetchedBytes);
  const uintptr_t start = reinterpret_cast<uintptr_t>(block) / getpagesize() * getpagesize();
  std::free(block);
  // The advice leaves the pages' content alone, so it does not matter who has them by then.
  fetcher_ = std::jthread([start] {
    for (size_t done = 0; done < kFetchedBytes; done += kStretchBytes) {
      madvise(reinterpret_cast<void*>(start + done), kStretchBytes, MADV_POPULATE_WRITE);
    }
  });
}

}  // namespace brakkon
