#include "value_lines.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace morvane {
namespace {

// The one number of a line as the readers take it.
std::optional<amount> read_line_of_one(const std::string& line) {
  read_position position;
  const std::optional<field> value = next_field(line, position);
  if (!value) return std::nullopt;
  return number_in(*value);
}

// Every float written reads back: a finite one as the nearest float to its seven digits, which
// writes the same line again and so reads back to the same bits; an infinity as itself, NaN as
// NaN. Sampled over every bit pattern, with the edges of the range.
TEST(ValueLines, EveryFloatWrittenReadsBack) {
  using limits = std::numeric_limits<amount>;
  std::vector<amount> values = {0.0f,
                                -0.0f,
                                1.0f,
                                -1.0f,
                                0.1f,
                                4900.8f,
                                9999999.0f,
                                16777216.0f,
                                8589934592.0f,
                                limits::max(),
                                -limits::max(),
                                limits::min(),
                                -limits::min(),
                                limits::denorm_min(),
                                -limits::denorm_min(),
                                std::nextafter(limits::min(), 0.0f),
                                limits::infinity(),
                                -limits::infinity(),
                                limits::quiet_NaN(),
                                -limits::quiet_NaN()};
  std::mt19937 bits(1987);
  for (int count = 0; count < 50000; ++count)
    values.push_back(std::bit_cast<amount>(static_cast<std::uint32_t>(bits())));

  for (const amount value : values) {
    const std::string line = values_line({value});
    SCOPED_TRACE(line);
    const std::optional<amount> read = read_line_of_one(line);
    ASSERT_TRUE(read.has_value());
    if (std::isnan(value)) {
      EXPECT_TRUE(std::isnan(*read));
      continue;
    }
    EXPECT_EQ(values_line({*read}), line);
    if (std::isinf(value)) {
      EXPECT_EQ(*read, value);
    } else {
      // Within half a unit of the seventh significant digit and half a float's step.
      EXPECT_LE(std::fabs(static_cast<double>(*read) - value), 6.0e-7 * std::fabs(value));
    }
  }
}

// The texts of the infinities and NaN are numbers only as written, not as words like them.
TEST(ValueLines, OnlyTheWrittenFormsOfInfinityAndNaNAreNumbers) {
  for (const char* text : {"Inf", "INF", "infinity", "+inf", "-nan", "nan(1)", "\"inf\""}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(read_line_of_one(std::string(text) + "\r\n"), std::nullopt);
  }
}

}  // namespace
}  // namespace morvane
