#pragma once

#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace brakkon {

// A few threads that take jobs in the order given. Starting a thread for each job would cost a frame too much.
class Workers {
 public:
  explicit Workers(int count);

  template <class Job>
  auto Start(Job job) {
    std::packaged_task<decltype(job())()> task(std::move(job));
    auto result = task.get_future();
    Queue(std::packaged_task<void()>([task = std::move(task)]() mutable { task(); }));
    return result;
  }

 private:
  void Queue(std::packaged_task<void()> job);
  void Work(std::stop_token stop);

  std::mutex mutex_;
  std::condition_variable_any queued_;
  std::deque<std::packaged_task<void()>> jobs_;
  // Last, so that they finish the jobs and end before the rest goes.
  std::vector<std::jthread> threads_;
};

}  // namespace brakkon
