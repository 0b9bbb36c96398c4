/*
 * Checks the IRA maximum for single and joint returns around the phase-out bounds, then the cut of
 * a planned contribution. The joint cases run ira_maximum_of and feed its result to
 * couple_ira_maximum, the order the second function depends on. Expected limits are written out as
 * literals, so a change in the limit table or the full-limit constants shows up here.
 */
#include "ira_deduction.h"

#include <gtest/gtest.h>

namespace morvane::rules {
namespace {

// Adjustments are passed as 0 so that total income equals the IRA income in the table.
TEST(IraDeduction, OneIraPhasesOutFrom25000WhenCovered) {
  struct row {
    filing_status status;
    bool covered;
    float ira_income;
    float maximum;
  };
  // The full limit holds for any income below 25001, so 25000.50 still gives 2000 while 25001
  // drops to 1900. Uncovered taxpayers keep 2000 at 60000 and 90000, and a qualifying widow(er) is
  // treated as having one IRA, not as a joint return.
  const row table[] = {
      {filing_status::single, true, 25000.50f, 2000},
      {filing_status::single, true, 25001, 1900},
      {filing_status::single, true, 25500, 1900},
      {filing_status::single, true, 34999, 100},
      {filing_status::single, true, 35000, 100},
      {filing_status::single, true, 35000.01f, 0},
      {filing_status::single, true, 2000000, 0},
      {filing_status::single, false, 60000, 2000},
      {filing_status::married_separate, true, 30000, 1100},
      {filing_status::qualifying_widow, true, 45000, 0},
      {filing_status::head_of_household, false, 90000, 2000},
  };
  for (const row& each : table) {
    const ira_maximum found = ira_maximum_of(each.status, each.covered, each.ira_income, 0);
    EXPECT_EQ(found.maximum, each.maximum) << each.ira_income;
    EXPECT_EQ(found.table_row, ira_table_row::one_ira);
  }
}

// 30000 less 4500 is 25500, which is in the phase-out; the total income of 30000 would have given
// 1100.
TEST(IraDeduction, IncomeIsTotalIncomeLessTheAdjustmentsSoFar) {
  const ira_maximum found = ira_maximum_of(filing_status::single, true, 30000, 4500);
  EXPECT_EQ(found.ira_income, 25500);
  EXPECT_EQ(found.maximum, 1900);
}

// The expected row matters beside the maximum: it moves to with_spousal_ira only where that row of
// the table was read.
TEST(IraDeduction, AJointReturnsMaximumFollowsTheCouplesIras) {
  struct row {
    bool covered;
    float ira_income;
    couple_iras iras;
    float maximum;
    ira_table_row table_row;
  };
  // At 45000 the two-IRA maximum is 2200, half of it for one IRA is 1100, and the spousal choice
  // reads its own row for 1238. Below 40001, or without coverage, the spousal choice is a flat
  // 2250 and the row stays two_iras.
  const row table[] = {
      {false, 90000, couple_iras::two_iras, 4000, ira_table_row::two_iras},
      {false, 90000, couple_iras::one_ira, 2000, ira_table_row::two_iras},
      {false, 90000, couple_iras::with_spousal_ira, 2250, ira_table_row::two_iras},
      {true, 39000, couple_iras::two_iras, 4000, ira_table_row::two_iras},
      {true, 39000, couple_iras::one_ira, 2000, ira_table_row::two_iras},
      {true, 39000, couple_iras::with_spousal_ira, 2250, ira_table_row::two_iras},
      {true, 40000.5f, couple_iras::with_spousal_ira, 2250, ira_table_row::two_iras},
      {true, 40001, couple_iras::two_iras, 3800, ira_table_row::two_iras},
      {true, 40001, couple_iras::with_spousal_ira, 2138, ira_table_row::with_spousal_ira},
      {true, 45000, couple_iras::two_iras, 2200, ira_table_row::two_iras},
      {true, 45000, couple_iras::one_ira, 1100, ira_table_row::two_iras},
      {true, 45000, couple_iras::with_spousal_ira, 1238, ira_table_row::with_spousal_ira},
      {true, 45500, couple_iras::two_iras, 1800, ira_table_row::two_iras},
      {true, 45500, couple_iras::one_ira, 900, ira_table_row::two_iras},
      {true, 45500, couple_iras::with_spousal_ira, 1013, ira_table_row::with_spousal_ira},
      {true, 50000.01f, couple_iras::with_spousal_ira, 0, ira_table_row::with_spousal_ira},
  };
  for (const row& each : table) {
    const ira_maximum two =
        ira_maximum_of(filing_status::married_joint, each.covered, each.ira_income, 0);
    // The second step starts from this result, so a wrong row here would make the checks after it
    // meaningless.
    ASSERT_EQ(two.table_row, ira_table_row::two_iras);
    const ira_maximum found = couple_ira_maximum(two, each.iras, each.covered);
    EXPECT_EQ(found.maximum, each.maximum)
        << each.ira_income << " iras " << static_cast<int>(each.iras);
    EXPECT_EQ(found.table_row, each.table_row) << each.ira_income;
    EXPECT_EQ(found.ira_income, each.ira_income);
  }
}

// Covers above, equal and below: 2000 against 2000 keeps the full amount without setting the
// limited flag.
TEST(IraDeduction, APlannedContributionAboveTheMaximumIsCutToIt) {
  EXPECT_EQ(ira_deduction_of(2500, 2000).deduction, 2000);
  EXPECT_TRUE(ira_deduction_of(2500, 2000).limited);
  EXPECT_EQ(ira_deduction_of(2000, 2000).deduction, 2000);
  EXPECT_FALSE(ira_deduction_of(2000, 2000).limited);
  EXPECT_EQ(ira_deduction_of(1500, 2000).deduction, 1500);
  EXPECT_FALSE(ira_deduction_of(1500, 2000).limited);
}

}  // namespace
}  // namespace morvane::rules
