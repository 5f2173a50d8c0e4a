#pragma once

#include <functional>
#include <map>
#include <utility>

namespace brakkon {

// What the scripted services will do, and when.
class Timeline {
 public:
  double Now() const { return now_; }

  void After(double seconds, std::function<void()> action) { actions_.emplace(now_ + seconds, std::move(action)); }

  // An action added meanwhile waits for the next call, however short its delay.
  void Advance(double seconds) {
    now_ += seconds;
    Actions due;
    while (!actions_.empty() && actions_.begin()->first <= now_) due.insert(actions_.extract(actions_.begin()));
    for (const auto& [time, action] : due) action();
  }

 private:
  using Actions = std::multimap<double, std::function<void()>>;

  double now_ = 0;
  Actions actions_;
};

}  // namespace brakkon
