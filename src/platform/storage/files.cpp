#include "platform/storage/files.h"

#include <algorithm>

namespace brakkon {

bool Files::IsPlainName(std::string_view name) {
  constexpr std::size_t kMaxLength = 200;
  const auto isForbidden = [](unsigned char symbol) { return symbol == '/' || symbol == '\\' || symbol < ' '; };
  // A leading dot is kept for half-written files, and rules out "." and ".." too.
  return !name.empty() && name.size() <= kMaxLength && name.front() != '.' && std::ranges::none_of(name, isForbidden);
}

}  // namespace brakkon
