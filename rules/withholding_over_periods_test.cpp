#include "withholding_over_periods.h"

#include <gtest/gtest.h>

namespace morvane::rules {
namespace {

TEST(WithholdingOverPeriods, ExtendsEachPartOfOnePeriod) {
  // Monthly pay of 100 at single rates, no exemption, an extra of 98 lowered to what the
  // regular withholding leaves of the pay, over 12 periods.
  const withholding_criteria monthly{.period = pay_period::monthly,
                                     .marital = marital_choice::single,
                                     .exemptions = 0,
                                     .total_pay = 100,
                                     .extra_requested = 98,
                                     .period_count = 12};
  const withholding_result estimate = withholding_of(monthly, 0);
  const withholding_over_periods extended = withholding_over_periods_of(estimate, 12);
  EXPECT_NEAR(extended.regular, 62.04, 0.005);
  EXPECT_NEAR(extended.extra, 1137.96, 0.005);
  EXPECT_NEAR(extended.total, 1200, 0.005);
  EXPECT_EQ(extended.total, estimate.total_times_periods);
}

TEST(WithholdingOverPeriods, OnePeriodIsThePeriodItself) {
  const withholding_result estimate{
      .regular_withholding = 36.319f, .extra_tax = 5, .total_times_periods = 41.319f};
  const withholding_over_periods once = withholding_over_periods_of(estimate, 1);
  EXPECT_EQ(once.regular, 36.319f);
  EXPECT_EQ(once.extra, 5.0f);
  EXPECT_EQ(once.total, 41.319f);
}

}  // namespace
}  // namespace morvane::rules
