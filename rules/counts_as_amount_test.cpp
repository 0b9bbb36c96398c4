/*
 * Pins the threshold from both sides: 0.01f itself counts, while 0.009f, 0 and a negative amount
 * do not.
 */
#include "counts_as_amount.h"

#include <gtest/gtest.h>

namespace morvane::rules {
namespace {

TEST(CountsAsAmount, FromACentUp) {
  EXPECT_TRUE(counts_as_amount(0.01f));
  EXPECT_TRUE(counts_as_amount(50000));
  EXPECT_FALSE(counts_as_amount(0.009f));
  EXPECT_FALSE(counts_as_amount(0));
  EXPECT_FALSE(counts_as_amount(-5));
}

}  // namespace
}  // namespace morvane::rules
