/*
 * Logs values that hold control characters and compares each captured entry with its escaped form.
 */
#include "platform/core/log.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "support/log_lines.h"

namespace brakkon {
namespace {

TEST(Log, EachEntryStaysOneLineAndShowsItsControlsEscaped) {
  LogLines log;
  // Backslashes and quotes pass through unchanged, so an escaped newline looks the same in the log
  // as a typed backslash followed by n.
  const struct {
    std::string value;
    std::string shown;
  } cases[] = {
      {"plain 전차 \\ \"quoted\"", "plain 전차 \\ \"quoted\""},
      {std::string("a\0b", 3), "a\\x00b"},
      {"two\nlines\r\n", "two\\nlines\\r\\n"},
      {"tab\there", "tab\\there"},
      {"\x1b[2J\x7f\x01", "\\x1B[2J\\x7F\\x01"},
  };
  for (const auto& [value, shown] : cases) Log("The value \"{}\"", value);
  ASSERT_EQ(log.size(), std::size(cases));
  for (size_t i = 0; i < log.size(); ++i) EXPECT_EQ(log[i], "The value \"" + cases[i].shown + "\"");
}

}  // namespace
}  // namespace brakkon
