/*
 * Checks number reading, rounding and formatting against exact expected values. The table-driven
 * tests attach the failing input to each message and carry on after a wrong row. Formatted text is
 * also checked independently, read back through strtof and compared digit for digit with snprintf.
 */
#include "number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

namespace morvane {
namespace {

constexpr double largest_amount = std::numeric_limits<amount>::max();

TEST(TextToNumber, ReadsTheLeadingNumber) {
  struct conversion {
    std::string text;
    double expected;
  };
  // A comma anywhere gives 0, even after digits as in "12,". No exponent is read, so "1e5" stops
  // at 1, and a sign must touch its number.
  const std::vector<conversion> cases = {
      {"", 0},          {"?", 0},     {"1,000", 0},  {"12,", 0}, {"$5", 0},    {"   42", 42},
      {"-1500", -1500}, {"3.5", 3.5}, {"12abc", 12}, {"+7", 7},  {".5", 0.5},  {"-.5", -0.5},
      {".", 0},         {"-", 0},     {"- 5", 0},    {"1e5", 1}, {"12.", 12},  {"12.x", 12},
      {"1.2.3", 1.2},   {"0.1", 0.1}, {"  ", 0},     {"5 6", 5}, {"0012", 12}, {"-0", 0},
  };
  for (const conversion& example : cases) {
    EXPECT_EQ(text_to_number(example.text), example.expected) << '"' << example.text << '"';
  }
  // Read in double precision, not rounded to an amount first.
  EXPECT_EQ(text_to_number("16777217"), 16777217.0);
}

TEST(TextToNumber, HugeAndTinyInputsStayWithinAnAmount) {
  const std::string nines(400, '9');
  EXPECT_EQ(text_to_number(nines), largest_amount);
  EXPECT_EQ(text_to_number("-" + nines), -largest_amount);
  // This lies halfway between the largest float and 2^128, where rounding to the nearest float
  // would give infinity instead of the limit.
  EXPECT_EQ(text_to_number("340282356779733661637539395458142568448"), largest_amount);
  EXPECT_EQ(text_to_number(std::string(300, '0') + "7"), 7);
  EXPECT_EQ(text_to_number("0." + std::string(400, '0') + "1"), 0);
  EXPECT_EQ(text_to_number("-1" + std::string(39, '0') + ".5"), -largest_amount);
}

TEST(RoundToInteger, HalvesGoAwayFromZero) {
  // 0.49999999999999994 is the largest double below a half: adding 0.5 and taking the floor would
  // give 1. -9.3e18 is below the 64-bit minimum of about -9.22e18.
  const std::vector<std::pair<double, double>> cases = {
      {2.5, 3},
      {-2.5, -3},
      {0.5, 1},
      {-0.5, -1},
      {2.4, 2},
      {-2.6, -3},
      {7, 7},
      {0.49999999999999994, 0},
      // Beyond the reach of a fraction, and past what a 64-bit integer holds.
      {4503599627370495.5, 4503599627370496},
      {-4503599627370495.5, -4503599627370496},
      {1e300, 1e300},
      {-9.3e18, -9.3e18}};
  for (const auto& [value, expected] : cases) {
    EXPECT_EQ(round_to_integer(value), expected) << value;
  }
  // EXPECT_EQ takes -0.0 and 0.0 as equal and NaN as unequal to itself, so the kept sign and the
  // NaN need their own checks.
  EXPECT_TRUE(std::signbit(round_to_integer(-0.3)));
  EXPECT_TRUE(std::isnan(round_to_integer(std::nan(""))));
}

TEST(NumberText, StandardForms) {
  struct shown {
    amount value;
    std::string number;
    std::string value_only;
  };
  // At most seven significant digits are expected: in 16777216 the last 6 rounds 1677721 up to
  // 1677722, and a zero fills its place.
  const std::vector<shown> cases = {
      {2.0f, " 2 ", "2"},
      {26.0f, " 26 ", "26"},
      {-5.0f, "-5 ", "-5"},
      {0.0f, " 0 ", "0"},
      {-0.0f, " 0 ", "0"},
      {0.25f, " 0.25 ", "0.25"},
      {-0.25f, "-0.25 ", "-0.25"},
      {0.1f, " 0.1 ", "0.1"},
      {1.0f / 3.0f, " 0.3333333 ", "0.3333333"},
      {12345.67f, " 12345.67 ", "12345.67"},
      // The seventh digit rounds from the exact value, an exact half away from zero.
      {1234568.5f, " 1234569 ", "1234569"},
      {9999999.0f, " 9999999 ", "9999999"},
      {16777216.0f, " 16777220 ", "16777220"},
      {1.0e-7f, " 0.0000001 ", "0.0000001"},
      {std::numeric_limits<amount>::max(), " 340282300000000000000000000000000000000 ",
       "340282300000000000000000000000000000000"},
      {-INFINITY, "-inf ", "-inf"},
  };
  for (const shown& example : cases) {
    EXPECT_EQ(number_text(example.value), example.number) << example.value;
    EXPECT_EQ(value_text(example.value), example.value_only) << example.value;
  }
}

// Read to the nearest float, as a reader in C would; the tests run in the C locale.
amount read_back(const std::string& text) {
  char* end = nullptr;
  const amount value = std::strtof(text.c_str(), &end);
  // strtof stops at the first character it cannot use, so this catches trailing text. ASSERT_EQ
  // cannot be used in a function that returns a value.
  EXPECT_EQ(end, text.c_str() + text.size()) << text;
  return value;
}

TEST(ValueText, ReadsBackAsWritten) {
  // Every amount in cents below 100,000 has at most 7 digits, so it survives a file exactly.
  for (long cents = -10000000; cents < 10000000; cents += 997) {
    // The cents stay within 10,000,000, below 2^24, so the cast is exact and only the division
    // rounds.
    const amount value = static_cast<amount>(cents) / 100.0f;
    ASSERT_EQ(read_back(value_text(value)), value) << value_text(value);
  }
  for (amount value : {1.0e-30f, 3.0e20f, std::numeric_limits<amount>::max(),
                       std::numeric_limits<amount>::denorm_min()}) {
    const std::string text = value_text(value);
    EXPECT_EQ(text.find_first_of("eE"), std::string::npos) << text;
    // Seven digits do not identify every float, so the ratio is compared: its tolerance means the
    // same at 1e-30 as at 3e20.
    EXPECT_NEAR(read_back(text) / value, 1.0f, 1.0e-6f) << text;
  }
}

// At 149 places every float shows its whole exact expansion, as the C library prints it.
TEST(RoundedMagnitude, ShowsTheExactExpansionOfAnyFloat) {
  for (amount value :
       {0.1f, 4900.8f, 1.0e-30f, 3.0e20f, 16777216.0f, 0.75f, std::numeric_limits<amount>::max(),
        std::numeric_limits<amount>::min(), std::numeric_limits<amount>::denorm_min()}) {
    // The largest float needs 39 whole digits, a point, 149 decimals and the closing null, 190
    // characters in all.
    char exact[256];
    std::snprintf(exact, sizeof exact, "%.149f", static_cast<double>(value));
    EXPECT_EQ(rounded_magnitude(value, 149), exact) << value;
  }
}

TEST(RoundedMagnitude, KeepsOneZeroAndCarries) {
  EXPECT_EQ(rounded_magnitude(1234.5f, 2), "1234.50");
  EXPECT_EQ(rounded_magnitude(-0.5f, 0), "1");
  EXPECT_EQ(rounded_magnitude(0.004f, 2), "0.00");
  // The nearest float to 99.995 is about 99.9950027, just above the half, so the carry passes
  // through every nine and adds a digit.
  EXPECT_EQ(rounded_magnitude(99.995f, 2), "100.00");
  EXPECT_EQ(rounded_magnitude(0.5f, 30), "0.500000000000000000000000000000");
}

}  // namespace
}  // namespace morvane
