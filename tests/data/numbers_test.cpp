/*
 * Pins down the game's number and time helpers with tables of input and expected output.
 * UnlimitInt is checked for arithmetic and display, Utility for number, hit point and date
 * strings, and TimeServer for turning a reply's date header into local time or a fixed failure
 * value. The time tests need a HeadlessGame, whose clock and scripted web answers take the place
 * of the real ones.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <limits>

#include "data/time_server.h"
#include "data/unlimit_int.h"
#include "data/utility.h"
#include "support/fixtures.h"
#include "support/headless_game.h"

namespace brakkon {
namespace {

using U = UnlimitInt;

TEST(UnlimitInt, ArithmeticKeepsTheNormalForm) {
  // A value is number times 1000 to the power of exponent, carried so that 999.99 + 0.02 becomes
  // 1.00001 at exponent 1. Adding 3 to 1.5 at exponent 4 is lost in a float's precision, and 1000
  // - 999 keeps its rounding error. 5 less 1.2 thousand stops at 0, while 3 less the plain number
  // 5 gives -2. Round goes to tens with halves to the even ten: 25 to 20, 35 to 40.
  const struct {
    U result;
    float number;
    int exponent;
  } cases[] = {
      {U(999.99f) + U(0.02f), 1.00001f, 1},
      {U(1.5f, 2) + 300, 1.5003f, 2},
      {U(1.5f, 4) + 3, 1.5f, 4},
      {U(1, 1) - 999, 0.99992752f, 0},
      {U(5) - U(1.2f, 1), 0, 0},
      {U(1.2f, 1) - 5, 1.195f, 1},
      {U(3) - 5, -2, 0},
      {U(7, 3) - U(7, 3), 0, 0},
      {U(2, 1) * 0.25f, 500, 0},
      {U(0.5f) * 3000, 1.5f, 1},
      {U::Round(U(25)), 20, 0},
      {U::Round(U(35)), 40, 0},
      {U::Round(U(1.234f, 1)), 1.234f, 1},
      {U::Lerp(U::Zero, U(3, 1), 0.25f), 750, 0},
      {U::Lerp(U(1.5f, 2), U(900, 1), 0.5f), 1.5f, 2},
      // Exponents below 0 come only from a damaged record: each step is a thousandth.
      {U(5e6f, -1), 5, 1},
      {U(5e6f, -4), 5e-6f, 0},
      {U(5e30f, std::numeric_limits<int>::min()), 0, 0},
  };
  for (const auto& [result, number, exponent] : cases) {
    EXPECT_FLOAT_EQ(result.number, number);
    EXPECT_EQ(result.shortScaleIndex, exponent) << number;
  }
  EXPECT_TRUE(U(1, 1) > U(999));
  EXPECT_FALSE(U(5) > U(5) || U(5) < U(5));
  // Infinity divided by a thousand is still infinity, so carrying it could never end; the exponent
  // has to stay 0.
  EXPECT_EQ(U(std::numeric_limits<float>::infinity()).shortScaleIndex, 0);
}

TEST(UnlimitInt, DisplayCutsToOneDecimalAndNeverRunsOutOfSuffixes) {
  // Below a thousand the value is shown whole, above it with one decimal that is cut, so 999.99 k
  // stays "999.9 k". After q at 5 come double letters from aa at 6, hence oo at 20, and 26 steps
  // later triple ones from aaa at 32.
  const std::pair<U, std::string> cases[] = {
      {U::Zero, "0"},     {U(2.5f), "2"},      {U(999.96f), "1000"}, {U(1.09f, 1), "1.0 k"}, {U(999.99f, 1), "999.9 k"},
      {U(1, 5), "1.0 q"}, {U(1, 6), "1.0 aa"}, {U(1, 20), "1.0 oo"}, {U(1, 32), "1.0 aaa"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(value.StrValue(), text);
}

// The table was written by Mono.
TEST(Utility, FloatsRoundTheirSevenDigitsHalfAwayFromZero) {
  std::ifstream table(FixturePath("number_formats.tsv"));
  std::string heading, input, two, one, fixed, plain;
  ASSERT_TRUE(std::getline(table, heading));
  // Extraction splits at white space, so each row needs all five cells filled.
  while (table >> input >> two >> one >> fixed >> plain) {
    const float number = std::stof(input);
    EXPECT_EQ(Utility::GetFloat2String(number), two);
    EXPECT_EQ(Utility::GetFloat1String(number), one);
    EXPECT_EQ(Utility::GetFixed1String(number), fixed);
    EXPECT_EQ(Utility::GetFloatString(number), plain);
  }
  EXPECT_EQ(Utility::GetFloatString(0), "0");
  // Small values switch to exponent notation, while the fixed form drops the minus sign of a value
  // that rounds to zero.
  EXPECT_EQ(Utility::GetFloatString(-0.00001f), "-1E-05");
  EXPECT_EQ(Utility::GetFixed1String(-0.01f), "0.0");
}

TEST(Utility, HitPointsTakeTheirUnitBeforeRounding) {
  // Fractions of a point count up, so 0.2 shows as 1 and a living target does not read 0. 999960
  // is first divided to 999.96 K and then rounded, giving "1000K" and not "1M". T is the last
  // unit, so 4e15 becomes "4000T".
  const std::pair<float, std::string> cases[] = {{-0.5f, "0"},      {0.2f, "1"},  {999.1f, "1000"},  {1500, "1.5K"},
                                                 {999960, "1000K"}, {2e6f, "2M"}, {3.25e9f, "3.3B"}, {4e15f, "4000T"}};
  for (const auto& [hp, text] : cases) EXPECT_EQ(Utility::GetNumeralSystemString(hp), text);
}

TEST(Utility, DatesAreLocalAndReadInAnyCulturesSeparators) {
  HeadlessGame game;
  game.clock.utcOffsetSeconds = 13 * DateTime::kSecondsPerHour;
  // The headless clock stands at noon UTC on 2 March 2026, and 13 hours ahead that is already the
  // next day. From 01:00:01 to midnight remain 22:59:59.
  EXPECT_EQ(Utility::DateTimeToString(DateTime::Now()), "2026/03/03 01:00:00");
  EXPECT_EQ(Utility::GetCountdownString(DateTime::Today().AddDays(1) - DateTime::Now().AddSeconds(1)), "22:59:59");

  // The year 2567 is of the Buddhist calendar, 543 ahead, and is read as 2024.
  for (const char* text : {"2024/02/29 21:05:09", "2024-02-29 21:05:09", "2567/02/29 21:05:09", "2024.02.29 21.05.09",
                           "2024. 02. 29 21:05:09"}) {
    EXPECT_EQ(Utility::DateTimeToString(Utility::StringToDateTime(text)), "2024/02/29 21:05:09") << text;
  }
  // Unreadable texts and impossible dates, such as 29 February of a common year or hour 24, give
  // midnight ten days before the clock's local day.
  for (const char* text : {"", "soon", "2023/02/29 21:05:09", "2024/02/29 24:00:00", "2024/02/29 21:05:09 PM"}) {
    EXPECT_EQ(Utility::DateTimeToString(Utility::StringToDateTime(text)), "2026/02/21 00:00:00") << text;
  }
}

TEST(TimeServer, GivesTheServersTimeAsLocalTimeOrTheYear1900) {
  HeadlessGame game;
  game.clock.utcOffsetSeconds = -5 * DateTime::kSecondsPerHour;
  EXPECT_EQ(Utility::DateTimeToString(TimeServer::GetGoogleDateTime()), "2026/03/02 07:00:00");

  game.scripts.timeServerAnswers = false;
  EXPECT_EQ(TimeServer::GetGoogleDateTime().Year(), 1900);
  EXPECT_EQ(game.CountLogged("Server Time Get Failed"), 1);
}

TEST(TimeServer, TakesOnlyAnExactDateWithItsOwnWeekday) {
  HeadlessGame game;
  // The accepted form has fixed widths, exact capitals, GMT, a real date and the weekday that
  // belongs to it. 2 March 2026 is a Monday, so the same date with "Tue" is refused.
  const struct {
    const char* header;
    const char* local;  // Nothing when the answer is no trusted time.
  } kCases[] = {
      {"Mon, 02 Mar 2026 12:00:00 GMT", "2026/03/02 12:00:00"},
      {"Thu, 29 Feb 2024 23:59:59 GMT", "2024/02/29 23:59:59"},
      {"Sat, 01 Jan 2000 00:00:00 GMT", "2000/01/01 00:00:00"},
      {"Mon, 2 Mar 2026 12:00:00 GMT", nullptr},
      {"Tue, 02 Mar 2026 12:00:00 GMT", nullptr},
      {"Mo, 02 Mar 2026 12:00:00 GMT", nullptr},
      {"Xyz, 02 Mar 2026 12:00:00 GMT", nullptr},
      {"mon, 02 Mar 2026 12:00:00 GMT", nullptr},
      {"Monday, 02 Mar 2026 12:00:00 GMT", nullptr},
      {"Mon, 02 Foo 2026 12:00:00 GMT", nullptr},
      {"Mon, 02 March 2026 12:00:00 GMT", nullptr},
      {"Mon, 02 Mar 2026 12:00:00 GMT ", nullptr},
      {"Mon, 02 Mar 2026 12:00:00 UTC", nullptr},
      {"Mon, 02 Mar 2026 12:00 GMT", nullptr},
      {"Mon, 02 Mar 26 12:00:00 GMT", nullptr},
      {"Mon, 02 Mar 2026 24:00:00 GMT", nullptr},
      {"Mon, 02 Mar 2026 1+:00:00 GMT", nullptr},
      {"Fri, 29 Feb 2026 12:00:00 GMT", nullptr},
      {"Mon,  2 Mar 2026 12:00:00 GMT", nullptr},
      {"", nullptr},
  };
  for (const auto& [header, local] : kCases) {
    SCOPED_TRACE(header);
    game.scripts.web[MakeUrl("https", game.settings.timeServerHost, "/")] = {.status = 200,
                                                                             .headers = {{"date", header}}};
    // The log keeps growing over the cases, so each one compares with the count taken just before
    // it.
    const int failures = game.CountLogged("Server Time Get Failed");
    const DateTime time = TimeServer::GetGoogleDateTime();
    EXPECT_EQ(Utility::DateTimeToString(time), local ? local : "1900/01/01 00:00:00");
    EXPECT_EQ(game.CountLogged("Server Time Get Failed"), failures + (local ? 0 : 1));
  }
}

}  // namespace
}  // namespace brakkon
