/*
 * Tests the rate and the expense ceiling separately through tables of boundary values, then the
 * credit that combines them with the tax limit.
 */
#include "care_credit.h"

#include <gtest/gtest.h>

namespace morvane::rules {
namespace {

TEST(CareCreditRate, StepsDownOnePointForEachFull2000Above10000) {
  struct row {
    float adjusted_gross_income;
    float rate;
  };
  // Pairs of rows sit just below and on a step. At 28,000 nine full steps leave 21%, and anything
  // above it drops to the flat 20%.
  const row table[] = {
      {-500, 0.30f},      {0, 0.30f},         {10000, 0.30f},     {10000.5f, 0.30f},
      {10001, 0.30f},     {11999.99f, 0.30f}, {12000, 0.29f},     {13999.99f, 0.29f},
      {14000, 0.28f},     {15000, 0.28f},     {20000, 0.25f},     {26000, 0.22f},
      {27999.99f, 0.22f}, {28000, 0.21f},     {28000.01f, 0.20f}, {1000000, 0.20f},
  };
  // The rate comes from a subtraction of steps, so it is compared within float rounding and not
  // exactly.
  for (const row& each : table)
    EXPECT_FLOAT_EQ(care_credit_rate(each.adjusted_gross_income), each.rate)
        << each.adjusted_gross_income;
}

TEST(CareExpenseCeiling, IsNoneBelowOneDependentAndTheLargerAboveOne) {
  struct row {
    float dependents;
    float ceiling;
  };
  // Fractions show that the count is not rounded: 0.5 is below one dependent, and 1.5 already gets
  // the larger ceiling.
  const row table[] = {{-1, 0}, {0, 0}, {0.5f, 0}, {1, 2400}, {1.5f, 4800}, {2, 4800}, {7, 4800}};
  for (const row& each : table)
    EXPECT_EQ(care_expense_ceiling(each.dependents), each.ceiling) << each.dependents;
}

TEST(CareCredit, IsTheLimitedExpensesAtTheRateAndNoMoreThanTheTax) {
  struct row {
    float dependents, expenses, adjusted_gross_income, tax;
    float expense_limit;
    bool at_ceiling;
    float credit;
    bool limited_to_tax;
  };
  // In the first row 15,000 gives a rate of 28%, and 4,800 at 28% is 1,344, below the tax of
  // 2,000. The same credit against a tax of 1,000 is cut.
  const row table[] = {
      {2, 4800, 15000, 2000, 4800, true, 1344, false},
      {1, 3000, 9000, 5000, 2400, true, 720, false},
      {1, 2400, 9000, 5000, 2400, true, 720, false},
      {1, 2399.99f, 9000, 5000, 2399.99f, false, 719.997f, false},
      // No dependent: a ceiling of 0 that any expenses reach, and no credit.
      {0, 100, 9000, 5000, 0, true, 0, false},
      // Above the tax the credit is the tax.
      {2, 4800, 15000, 1000, 4800, true, 1000, true},
      // Negative expenses are used as typed.
      {1, -100, 9000, 5000, -100, false, -30, false},
  };
  for (const row& each : table) {
    const care_credit found =
        care_credit_of(each.dependents, each.expenses, each.adjusted_gross_income, each.tax);
    EXPECT_EQ(found.expense_limit, each.expense_limit) << each.expenses;
    EXPECT_EQ(found.expenses_at_ceiling, each.at_ceiling) << each.expenses;
    EXPECT_EQ(found.rate, care_credit_rate(each.adjusted_gross_income));
    EXPECT_FLOAT_EQ(found.credit, each.credit) << each.expenses;
    EXPECT_EQ(found.limited_to_tax, each.limited_to_tax) << each.expenses;
  }
}

}  // namespace
}  // namespace morvane::rules
