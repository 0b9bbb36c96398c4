/*
 * Tries picture_by_size at, between and beyond the bounds of a small table, then on a table with a
 * single entry.
 */
#include "sized_picture.h"

#include <gtest/gtest.h>

#include <limits>

namespace morvane::withhold {
namespace {

TEST(SizedPicture, TakesTheFirstBoundTheValueIsBelowAndTheLastForTheRest) {
  constexpr sized_picture widths[] = {{10, "#"}, {100, "##"}, {any_larger, "###"}};
  struct chosen {
    amount value;
    std::string_view picture;
  };
  const chosen cases[] = {
      {-5, "#"},
      {9.99f, "#"},
      {10, "##"},  // a value at a bound goes to the next picture
      {99.995f, "##"},
      {100, "###"},
      {1e30f, "###"},
      {std::numeric_limits<amount>::infinity(), "###"},
      {std::numeric_limits<amount>::quiet_NaN(), "###"},  // below no bound
  };
  for (const chosen& each : cases) {
    EXPECT_EQ(picture_by_size(widths, each.value), each.picture) << each.value;
  }
  // With one entry there is nothing to walk, so 5 gets the last picture without a comparison.
  constexpr sized_picture only[] = {{any_larger, "#,###"}};
  EXPECT_EQ(picture_by_size(only, 5), "#,###");
}

}  // namespace
}  // namespace morvane::withhold
