/*
 * Turns the text of a server's answer into an int.
 */
#include "services/maker_servers.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace brakkon {

std::optional<int> ParseWholeNumber(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n";
  // Text of white space alone becomes empty here and is then refused as no number.
  text.remove_prefix(std::min(text.find_first_not_of(kSpace), text.size()));
  text = text.substr(0, text.find_last_not_of(kSpace) + 1);
  int number = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  // Left-over characters refuse the whole text, as in "12a".
  if (error == std::errc::invalid_argument || end != text.end()) return std::nullopt;
  if (error == std::errc()) return number;
  // Only overflow gets this far: "99999999999" gives the largest int.
  return text.front() == '-' ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
}

}  // namespace brakkon
