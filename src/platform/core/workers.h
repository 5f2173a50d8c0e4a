#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <future>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace brakkon {

// A few threads that take jobs in the order given. Starting a thread for each job would cost a frame too much.
// When they go, the jobs not yet begun are dropped, and only those in hand are waited for.
class Workers {
 public:
  enum class Priority {
    // For what a frame waits for.
    Frame,
    // For what no frame waits for. Its threads give way to the rest of the game at once, above all to a software
    // renderer's, which finishes a frame only when each of its threads has had its turn.
    Background,
  };

  explicit Workers(int count, Priority priority = Priority::Frame);
  ~Workers();
  Workers(const Workers&) = delete;
  Workers& operator=(const Workers&) = delete;

  // The future of a job that is dropped holds a broken promise.
  template <class Job>
  auto Start(Job job) {
    std::packaged_task<decltype(job())()> task(std::move(job));
    auto result = task.get_future();
    Queue(std::packaged_task<void()>([task = std::move(task)]() mutable { task(); }));
    return result;
  }

  // Jobs given and not yet begun.
  std::size_t Waiting() const;

  // Drops the jobs not yet begun. Those in hand go on.
  void DropWaiting();

 private:
  void Queue(std::packaged_task<void()> job);
  void Work(std::stop_token stop, Priority priority);

  mutable std::mutex mutex_;
  std::condition_variable_any queued_;
  std::deque<std::packaged_task<void()>> jobs_;
  // Last, so that they end before the rest goes.
  std::vector<std::jthread> threads_;
};

}  // namespace brakkon
