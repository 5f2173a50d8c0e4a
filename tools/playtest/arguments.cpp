/*
 * Reads pairs of --name and value, and hands each out once. Reading a pair removes it, so what
 * remains was never asked for, and Finish must come after the last read.
 */
#include "playtest/arguments.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace brakkon {

Arguments::Arguments(const std::vector<std::string>& words) {
  for (size_t i = 0; i < words.size(); i += 2) {
    if (!words[i].starts_with("--") || i + 1 == words.size())
      throw std::runtime_error("Expected --name value at " + words[i]);
    // The last of several equal names wins: "--seed 1 --seed 2" leaves 2.
    unread[words[i].substr(2)] = words[i + 1];
  }
}

std::string Arguments::Text(const std::string& name, std::string fallback) {
  const auto entry = unread.extract(name);
  return entry ? entry.mapped() : fallback;
}

int Arguments::Number(const std::string& name, int fallback) {
  const std::string text = Text(name, std::to_string(fallback));
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // Parsing stops at the first character that doesn't fit, so "12x" is refused at the x. The
  // string's terminator makes *end readable after a complete number.
  if (error != std::errc() || *end != '\0') throw std::runtime_error("--" + name + " takes a whole number");
  return number;
}

std::string Arguments::Choice(const std::string& name, const std::vector<std::string>& words) {
  const std::string word = Text(name, words.front());
  if (std::ranges::count(words, word) == 0) throw std::runtime_error("--" + name + " cannot be " + word);
  return word;
}

void Arguments::Finish() const {
  if (!unread.empty()) throw std::runtime_error("Unknown option --" + unread.begin()->first);
}

}  // namespace brakkon
