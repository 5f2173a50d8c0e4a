/*
 * Checks file names and moves a damaged file out of the way under a free name.
 */
#include "platform/storage/files.h"

#include <algorithm>

namespace brakkon {

bool Files::IsPlainName(std::string_view name) {
  constexpr std::size_t kMaxLength = 200;
  // Taken as unsigned, the bytes of a UTF-8 letter lie above the space and are allowed; as signed
  // ones they would be negative and refused.
  const auto isForbidden = [](unsigned char symbol) { return symbol == '/' || symbol == '\\' || symbol < ' '; };
  // A leading dot is kept for half-written files, and rules out "." and ".." too.
  return !name.empty() && name.size() <= kMaxLength && name.front() != '.' && std::ranges::none_of(name, isForbidden);
}

SetAsideOutcome Files::SetAside(const std::string& name) {
  std::string newName = NameForDamaged(*this, name);
  const WriteError error = Rename(name, newName);
  return error == WriteError::None ? SetAsideOutcome{.newName = std::move(newName)} : SetAsideOutcome{.error = error};
}

std::string NameForDamaged(const std::string& name, const std::function<bool(const std::string&)>& exists) {
  // Numbers count up from 1 until one is free, so earlier damaged files are kept: with a.damaged-1
  // there, the next is a.damaged-2.
  for (int number = 1;; ++number) {
    std::string candidate = name + ".damaged-" + std::to_string(number);
    if (!exists(candidate)) return candidate;
  }
}

std::string NameForDamaged(const Files& files, const std::string& name) {
  return NameForDamaged(name, [&](const std::string& candidate) { return files.Exists(candidate); });
}

}  // namespace brakkon
