/*
 * Pins the edges of the two taxes: the threshold of 400, income that just fills or passes the wage
 * base of 43800, and a base already used up. The tables compare outcomes and bases exactly, while
 * the tax, a product of floats, is compared within float rounding.
 */
#include "social_security_taxes.h"

#include <gtest/gtest.h>

namespace morvane::rules {
namespace {

TEST(SelfEmploymentTax, IsAskedAboutOnlyAboveTheThreshold) {
  EXPECT_FALSE(may_owe_self_employment_tax(400, 0, 0));
  EXPECT_FALSE(may_owe_self_employment_tax(200, 100, 100));
  EXPECT_TRUE(may_owe_self_employment_tax(400.01f, 0, 0));
  EXPECT_TRUE(may_owe_self_employment_tax(300, 50, 50.01f));
  // Losses offset income: 1000 - 300 - 300 is exactly 400, which is not above the threshold.
  EXPECT_FALSE(may_owe_self_employment_tax(1000, -300, -300));
}

TEST(SelfEmploymentTax, IsTheRateOnTheEarningsUpToTheWageBaseLeft) {
  using enum self_employment_case;
  struct row {
    float earnings, wages;
    self_employment_case outcome;
    float base_left, tax;
  };
  // Below the threshold the base is expected as 0, not 43800, because that case returns before
  // working it out. Earnings of 10000 after wages of 40000 are taxed on the 3800 left: 3800 *
  // 0.123 is 467.40.
  const row table[] = {
      {0, 0, earnings_below_threshold, 0, 0},  {399.99f, 0, earnings_below_threshold, 0, 0},
      {400, 0, taxed, 43800, 49.2f},           {50000, 0, taxed, 43800, 5387.40f},
      {43800, 0, taxed, 43800, 5387.40f},      {10000, 40000, taxed, 3800, 467.40f},
      {50000, 43800, wage_base_used_up, 0, 0}, {1000, 50000, wage_base_used_up, -6200, 0},
  };
  for (const row& each : table) {
    const self_employment_tax found = self_employment_tax_of(each.earnings, each.wages);
    EXPECT_EQ(found.outcome, each.outcome) << each.earnings << " with wages " << each.wages;
    EXPECT_EQ(found.base_left, each.base_left) << each.earnings << " with wages " << each.wages;
    EXPECT_FLOAT_EQ(found.tax, each.tax) << each.earnings << " with wages " << each.wages;
  }
}

TEST(TipsTax, IsTheEmployeeRateOnTheTipsUpToTheWageBaseLeft) {
  struct row {
    float tips, other_income;
    bool used_up;
    float base_left, tax;
  };
  const row table[] = {
      {1000, 43000, false, 800, 57.20f},  {1000, 0, false, 43800, 71.50f},
      {50000, 0, false, 43800, 3131.70f}, {1000, 43800, true, 0, 0},
      {1000, 45000, true, -1200, 0},
  };
  for (const row& each : table) {
    const tips_tax found = tips_tax_of(each.tips, each.other_income);
    EXPECT_EQ(found.wage_base_used_up, each.used_up) << each.tips << " with " << each.other_income;
    EXPECT_EQ(found.base_left, each.base_left) << each.tips << " with " << each.other_income;
    EXPECT_FLOAT_EQ(found.tax, each.tax) << each.tips << " with " << each.other_income;
  }
}

}  // namespace
}  // namespace morvane::rules
