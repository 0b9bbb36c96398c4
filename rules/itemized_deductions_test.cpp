/*
 * Runs each category of itemized deductions on small tables and checks both the category's own
 * figures and the running totals it returns. Starting totals are made up and not zero, so a
 * function that dropped or restarted them would fail. The 2% floor is tested by chaining the two
 * functions that share it, in the order they need. Rows sit on and just beside each limit, where a
 * changed comparison would show.
 */
#include "itemized_deductions.h"

#include <gtest/gtest.h>

namespace morvane::rules {
namespace {

// The limits of an adjusted gross income of 40000.
constexpr float limit_2_percent = 800;
// 40000 * 0.075; the 3000 in the casualty test is a different limit that happens to have the same
// value.
constexpr float limit_7_5_percent = 3000;

TEST(ItemizedDeductions, MedicalExpensesCountAboveTheFloorAndStartTheTotals) {
  struct row {
    float expenses;
    float allowed;
  };
  // Expenses equal to the limit allow nothing, and a negative entry allows 0 while still going
  // into the expense total unchanged.
  const row table[] = {{2000, 0}, {3000, 0}, {3500, 500}, {-100, 0}};
  for (const row& each : table) {
    const medical_deduction found = medical_deduction_of(each.expenses, limit_7_5_percent);
    EXPECT_EQ(found.allowed, each.allowed) << each.expenses;
    EXPECT_EQ(found.totals.expense_total, each.expenses);
    EXPECT_EQ(found.totals.allowed_total, each.allowed);
  }
}

TEST(ItemizedDeductions, PersonalInterestCountsAt65Percent) {
  // The mortgage interest of 5000 is in the totals already, beside 500 of medical expenses.
  const interest_deduction found = interest_deduction_of({7500, 5500}, 5000, 1000);
  EXPECT_EQ(found.interest_total, 6000);
  // The shares 0.35 and 0.65 have no exact float form, so products of them are compared within a
  // few steps of precision; sums of whole numbers are compared exactly.
  EXPECT_FLOAT_EQ(found.other_disallowed, 350);
  EXPECT_FLOAT_EQ(found.interest_allowed, 5650);
  // 7500 + 1000: a result of 13500 would mean the mortgage interest had been added a second time.
  EXPECT_EQ(found.totals.expense_total, 8500);
  EXPECT_FLOAT_EQ(found.totals.allowed_total, 6150);
}

// Employee business and miscellaneous expenses share one 2% floor, whichever passes it first.
TEST(ItemizedDeductions, TheTwoPercentFloorIsTakenOnce) {
  // Both allowed columns are measured from the start, so misc_allowed includes what the employee
  // expenses were allowed before.
  struct row {
    float employee_business_expenses;
    float misc_expenses;
    float allowed_after_employee_expenses;
    float misc_allowed;
  };
  // The first row passes the floor only jointly: 500 + 500 - 800 = 200. In the second the employee
  // expenses pass it alone with 200, and the 300 then counts whole, making 500. Sums of exactly
  // 800 allow nothing; 801 allows 1.
  const row table[] = {
      {500, 500, 0, 200}, {1000, 300, 200, 500}, {300, 400, 0, 0},
      {800, 0, 0, 0},     {0, 800, 0, 0},        {0, 801, 0, 1},
  };
  for (const row& each : table) {
    const itemized_totals start{1000, 1000};
    const itemized_totals after_employee =
        with_employee_business_expenses(start, each.employee_business_expenses, limit_2_percent);
    EXPECT_EQ(after_employee.allowed_total - 1000, each.allowed_after_employee_expenses)
        << each.employee_business_expenses << " and " << each.misc_expenses;
    const miscellaneous_deduction found = miscellaneous_deduction_of(
        after_employee, each.employee_business_expenses, each.misc_expenses, limit_2_percent);
    EXPECT_EQ(found.combined, each.employee_business_expenses + each.misc_expenses);
    EXPECT_EQ(found.allowed, each.misc_allowed);
    // Ties the two ways of computing together: the allowance built up over two calls must equal
    // the one worked out from the combined amount.
    EXPECT_EQ(found.totals.allowed_total - 1000, each.misc_allowed)
        << "the two questions together allow what is above the floor";
    EXPECT_EQ(found.totals.expense_total - 1000, found.combined);
  }
}

TEST(ItemizedDeductions, CasualtyLossesPassAFloorPerEventThenTheTenPercentLimit) {
  struct row {
    float losses;
    float events;
    float reduced_by;
    float after_floor;
    float allowed;
  };
  // The 10% limit of an adjusted gross income of 30000.
  const float limit_10_percent = 3000;
  // One event takes 100 off 3100 and leaves exactly the limit, so nothing is allowed; a loss of
  // 3101 allows 1.
  const row table[] = {
      {5000, 2, 3200, 4800, 1800},
      {5000, 1, 3100, 4900, 1900},
      {3100, 1, 3100, 3000, 0},
      {3101, 1, 3100, 3001, 1},
      // No loss: the count is not asked, and nothing is reduced but by the limit.
      {0, 0, 3000, 0, 0},
  };
  for (const row& each : table) {
    const casualty_deduction found =
        casualty_deduction_of({2000, 1500}, each.losses, each.events, limit_10_percent);
    EXPECT_EQ(found.reduced_by, each.reduced_by) << each.losses << " in " << each.events;
    EXPECT_EQ(found.after_floor, each.after_floor) << each.losses << " in " << each.events;
    EXPECT_EQ(found.allowed, each.allowed) << each.losses << " in " << each.events;
    // The expense total takes the loss as entered, before the floors and the limit.
    EXPECT_EQ(found.totals.expense_total, 2000 + each.losses);
    EXPECT_EQ(found.totals.allowed_total, 1500 + each.allowed);
  }
}

TEST(ItemizedDeductions, FullyAllowedExpensesGrowBothTotals) {
  const itemized_totals found = with_fully_allowed({3500, 500}, 1200);
  EXPECT_EQ(found.expense_total, 4700);
  EXPECT_EQ(found.allowed_total, 1700);
  EXPECT_EQ(taxes_total_of(1500, 2000, 300), 3800);
}

// One unit above the standard deduction is enough to itemize; at 3760 on both sides the amount is
// the same, so only the flag shows which was chosen.
TEST(ItemizedDeductions, TheStandardDeductionWinsATie) {
  EXPECT_EQ(deduction_used_of(3761, 3760).deduction_used, 3761);
  EXPECT_TRUE(deduction_used_of(3761, 3760).itemizing);
  EXPECT_EQ(deduction_used_of(3760, 3760).deduction_used, 3760);
  EXPECT_FALSE(deduction_used_of(3760, 3760).itemizing);
  EXPECT_EQ(deduction_used_of(0, 2540).deduction_used, 2540);
  EXPECT_FALSE(deduction_used_of(0, 2540).itemizing);
}

}  // namespace
}  // namespace morvane::rules
