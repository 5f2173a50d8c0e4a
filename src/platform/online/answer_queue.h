#pragma once

#include <functional>
#include <mutex>
#include <utility>
#include <vector>

namespace brakkon {

// Carries the answers of outside services to the main thread, which hands them to the game between frames.
class AnswerQueue {
 public:
  // From any thread.
  void Post(std::function<void()> answer) {
    const std::lock_guard lock(mutex_);
    answers_.push_back(std::move(answer));
  }

  // Posts a call of a callback that may be empty.
  template <typename Callback, typename... Arguments>
  void Reply(Callback callback, Arguments... arguments) {
    if (callback) Post([callback = std::move(callback), arguments...] { callback(arguments...); });
  }

  // What is posted meanwhile waits for the next call.
  void Deliver() {
    std::unique_lock lock(mutex_);
    const std::vector<std::function<void()>> due = std::exchange(answers_, {});
    lock.unlock();
    for (const auto& answer : due) answer();
  }

 private:
  std::mutex mutex_;
  std::vector<std::function<void()>> answers_;
};

}  // namespace brakkon
