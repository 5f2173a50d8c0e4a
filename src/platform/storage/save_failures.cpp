/*
 * Tracks failing files by name and ranks them by when each began to fail.
 */
#include "platform/storage/save_failures.h"

#include <algorithm>

namespace brakkon {

void SaveFailures::Note(const std::string& name, WriteError error) {
  if (error == WriteError::None) {
    failing_.erase(name);
    return;
  }
  if (failing_.empty()) ++runCount_;
  // A name already there keeps its order and takes only the new error.
  failing_.try_emplace(name, Failure{error, ++noteCount_}).first->second.error = error;
}

WriteError SaveFailures::Reason() const {
  if (failing_.empty()) return WriteError::None;
  const auto first = std::ranges::min_element(failing_, {}, [](const auto& entry) { return entry.second.order; });
  return first->second.error;
}

}  // namespace brakkon
