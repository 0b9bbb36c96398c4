/*
 * Checks the goal percentage and the running sum on one estimate taken from the percentage method
 * itself, so a change in its tables or arithmetic shows up here too. Exact comparisons hold the
 * float arithmetic to the same steps; the near ones tie it to decimal figures.
 */
#include "withholding_goal.h"

#include <gtest/gtest.h>

#include "percentage_method.h"

namespace morvane::rules {
namespace {

// The worked example: weekly pay of 300 at single rates, 1 exemption, over 52 periods.
const amount weekly_300_over_the_year = withholding_of({.period = pay_period::weekly,
                                                        .marital = marital_choice::single,
                                                        .exemptions = 1,
                                                        .total_pay = 300,
                                                        .period_count = 52},
                                                       0)
                                            .total_times_periods;

TEST(PeriodPercent, IsTheEstimatesShareOfTheGoal) {
  const amount percent = period_percent_of(weekly_300_over_the_year, 2000);
  EXPECT_EQ(percent, weekly_300_over_the_year / 2000.0f * 100.0f);
  // 300 less the 36.54 allowance leaves 263.46; 3.85 plus 15% of the 216.46 above 47 is 36.319 a
  // week, 1,888.59 over 52 weeks, which is 94.43% of 2,000.
  EXPECT_NEAR(percent, 94.43, 0.005);
  EXPECT_NEAR(period_percent_of(weekly_300_over_the_year, 20), 9442.94, 0.01);
  for (amount no_goal : {0.0f, -150.0f}) {
    EXPECT_FALSE(has_goal(no_goal)) << no_goal;
    EXPECT_EQ(period_percent_of(weekly_300_over_the_year, no_goal), 0.0f) << no_goal;
  }
}

TEST(AccumulatedAmount, AddsEachEstimateOverItsPeriods) {
  const amount once = accumulated_amount_with(0, weekly_300_over_the_year);
  const amount twice = accumulated_amount_with(once, weekly_300_over_the_year);
  EXPECT_EQ(once, weekly_300_over_the_year);
  EXPECT_EQ(twice, weekly_300_over_the_year + once);
  EXPECT_NEAR(twice, 3777.18, 0.005);
  // Two estimates pass the goal: the percentage is not capped at 100.
  EXPECT_NEAR(percent_of_goal(twice, 2000), 188.86, 0.005);
}

}  // namespace
}  // namespace morvane::rules
