#include "platform/core/workers.h"

#include <sys/resource.h>
#include <unistd.h>

namespace brakkon {
namespace {

constexpr int kBackgroundNiceness = 19;

}  // namespace

Workers::Workers(int count, Priority priority) {
  for (int i = 0; i < count; ++i) {
    threads_.emplace_back([this, priority](std::stop_token stop) { Work(stop, priority); });
  }
}

Workers::~Workers() {
  DropWaiting();
  for (std::jthread& thread : threads_) thread.request_stop();
}

std::size_t Workers::Waiting() const {
  const std::scoped_lock lock(mutex_);
  return jobs_.size();
}

void Workers::DropWaiting() {
  std::deque<std::packaged_task<void()>> dropped;
  {
    const std::scoped_lock lock(mutex_);
    dropped.swap(jobs_);
  }
  // Out of the lock: a dropped job may hold what takes long to free.
}

void Workers::Queue(std::packaged_task<void()> job) {
  {
    const std::scoped_lock lock(mutex_);
    jobs_.push_back(std::move(job));
  }
  queued_.notify_one();
}

void Workers::Work(std::stop_token stop, Priority priority) {
  // On Linux a niceness belongs to the thread that sets it. Should it be refused, the thread only works sooner.
  if (priority == Priority::Background) setpriority(PRIO_PROCESS, gettid(), kBackgroundNiceness);
  std::unique_lock lock(mutex_);
  while (queued_.wait(lock, stop, [this] { return !jobs_.empty(); }) && !stop.stop_requested()) {
    std::packaged_task<void()> job = std::move(jobs_.front());
    jobs_.pop_front();
    lock.unlock();
    job();
    lock.lock();
  }
}

}  // namespace brakkon
