/*
 * Checks the whole chain on one return, then the limits alone on either side of an income of 0.
 */
#include "adjusted_gross_income.h"

#include <gtest/gtest.h>

namespace morvane::rules {
namespace {

TEST(AdjustedGrossIncome, IsTotalIncomeLessAllAdjustments) {
  const adjusted_income found = adjusted_income_of(50000, 7000, 2000);
  EXPECT_EQ(found.adjustments_total, 9000);
  EXPECT_EQ(found.adjusted_gross_income, 41000);
  // The factor is a float, so the expected value is a single-precision product; exact comparison
  // needs the code to multiply in the same precision.
  EXPECT_EQ(found.limits.limit_2_percent, 41000 * 0.02f);
  EXPECT_EQ(found.limits.limit_7_5_percent, 41000 * 0.075f);
  EXPECT_EQ(found.limits.limit_10_percent, 41000 * 0.1f);
}

TEST(AdjustedGrossIncome, LimitsAreNoneWhenIncomeIsNotAbove0) {
  struct row {
    float adjusted_gross_income;
    float limit_2_percent;
    float limit_7_5_percent;
    float limit_10_percent;
  };
  // An income of one cent already gets limits, which shows that the cutoff is 0 itself and not the
  // smallest amount.
  const row table[] = {
      {40000, 800, 3000, 4000},
      {0.01f, 0.01f * 0.02f, 0.01f * 0.075f, 0.01f * 0.1f},
      {0, 0, 0, 0},
      {-500, 0, 0, 0},
  };
  for (const row& each : table) {
    const percentage_limits found = percentage_limits_of(each.adjusted_gross_income);
    EXPECT_EQ(found.limit_2_percent, each.limit_2_percent) << each.adjusted_gross_income;
    EXPECT_EQ(found.limit_7_5_percent, each.limit_7_5_percent) << each.adjusted_gross_income;
    EXPECT_EQ(found.limit_10_percent, each.limit_10_percent) << each.adjusted_gross_income;
  }
}

}  // namespace
}  // namespace morvane::rules
