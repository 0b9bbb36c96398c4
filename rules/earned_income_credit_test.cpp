/*
 * Tests each step of the credit separately: who is allowed it, which earned income qualifies, how
 * much it gives, and how earned income is summed. Most rows sit on or just beside a limit.
 */
#include "earned_income_credit.h"

#include <gtest/gtest.h>

namespace morvane::rules {
namespace {

TEST(EarnedIncomeCredit, IsNotForSingleOrSeparateReturnsNorAboveTheIncomeLimit) {
  struct row {
    filing_status status;
    float adjusted_gross_income;
    bool allowed;
  };
  const row table[] = {
      {filing_status::single, 10000, false},
      {filing_status::married_separate, 10000, false},
      {filing_status::married_joint, 14500, true},
      {filing_status::head_of_household, 14500.01f, false},
      {filing_status::qualifying_widow, 0, true},
      // A fractional status answer is neither single nor separate.
      {filing_status::unlisted, 10000, true},
  };
  for (const row& each : table) {
    EXPECT_EQ(earned_income_credit_allowed_for(each.status, each.adjusted_gross_income),
              each.allowed)
        << static_cast<int>(each.status) << " at " << each.adjusted_gross_income;
  }
}

TEST(EarnedIncomeCredit, QualifyingEarnedIncomeIsAbove0AndUpToTheLimit) {
  EXPECT_FALSE(earned_income_qualifies(-100));
  EXPECT_FALSE(earned_income_qualifies(0));
  EXPECT_TRUE(earned_income_qualifies(0.01f));
  // The limit itself still qualifies, and one cent more does not.
  EXPECT_TRUE(earned_income_qualifies(14500));
  EXPECT_FALSE(earned_income_qualifies(14500.01f));
}

TEST(EarnedIncomeCredit, IsFullUpTo6500AndPhasedOutTo0At14500) {
  struct row {
    float earned_income;
    float credit;
  };
  // At 6,500.5 the credit is still full, where the phase-out formula would give 799.95. At 10,000
  // it gives 1,450 less 1,000, which is 450.
  const row table[] = {
      {0.01f, 800},   {5000, 800},  {6500, 800}, {6500.5f, 800},
      {6501, 799.9f}, {10000, 450}, {14000, 50}, {14500, 0},
  };
  // The tolerance scales with the values, so the expected 0 at 14,500 needs the phase-out to
  // cancel almost exactly.
  for (const row& each : table)
    EXPECT_FLOAT_EQ(earned_income_credit_for(each.earned_income), each.credit)
        << each.earned_income;
}

TEST(EarnedIncome, IsWagesBusinessAndFarmIncome) {
  // A farm loss reduces the sum: 6,000 + 2,500 - 1,000.
  EXPECT_EQ(earned_income_of(6000, 2500, -1000), 7500);
}

}  // namespace
}  // namespace morvane::rules
