/*
 * Pins the path from a filing status answer to the tax: the answer picks a rate schedule, the
 * schedule gives a tax and a bracket row, and net gains may replace that tax with a lower one.
 * Lookup, schedule choice and taxable income are tested alone first, then together through
 * income_tax_of. The later tests build their input with one helper, so a row needs only a taxable
 * income and its gains.
 */
#include "income_tax.h"

#include <gtest/gtest.h>

namespace morvane::rules {
namespace {

TEST(IncomeTax, ScheduleLookupAtEachBracketBoundary) {
  struct row {
    int schedule;
    float income;
    float tax;
    int bracket_row;
  };
  // A bound opens the bracket above it: 1799.99 is in row 2 and 1800 in row 3. The tax builds up
  // from bound to bound, so 16800 on schedule 1 gives 198 + 15000 * 0.15 = 2448.
  const row table[] = {
      {1, -100, 0, 1},
      {1, 0, 0, 2},
      {1, 1799.99f, 1799.99f * 0.11f, 2},
      {1, 1800, 198, 3},
      {1, 16800, 2448, 4},
      {1, 20000, 3344, 4},
      {1, 27000, 5304, 5},
      {1, 54000, 14754, 6},
      {2, 3000, 330, 3},
      {2, 50000, 10590, 5},
      {2, 90000, 24590, 6},
      {3, 2000, 220, 2},
      {3, 80000, 22250, 6},
      {4, 1500, 165, 3},
      {4, 45000, 12295, 6},
      // Above the last bound the top rate goes on.
      {1, 1500000, 571464, 6},
  };
  for (const row& each : table) {
    const schedule_tax found = schedule_lookup(each.schedule, each.income);
    EXPECT_FLOAT_EQ(found.tax, each.tax) << each.schedule << " " << each.income;
    EXPECT_EQ(found.row, each.bracket_row) << each.schedule << " " << each.income;
  }
}

TEST(IncomeTax, EveryFilingStatusHasASchedule) {
  struct row {
    float status;
    int schedule;
  };
  // Halves round up, so 2.5 gives 3, where rounding to even would give 2. 4.5 becomes 5, which
  // shares schedule 2, and answers outside 1 to 5 go to the nearest end.
  const row table[] = {{1, 1},    {2, 2},     {3, 3},    {4, 4},     {5, 2}, {1.49f, 1}, {1.5f, 2},
                       {2.5f, 3}, {4.49f, 4}, {4.5f, 2}, {5.49f, 2}, {0, 1}, {6, 4}};
  for (const row& each : table)
    EXPECT_EQ(schedule_of_status_answer(each.status), each.schedule) << each.status;
}

TEST(IncomeTax, TaxableIncomeBelowACentIsNone) {
  EXPECT_EQ(taxable_income_of(30000, 3760, 3800), 22440);
  // The nearest float to 5000.01 is about 5000.00977, so what is left falls just short of 0.01.
  EXPECT_EQ(taxable_income_of(5000.01f, 3100, 1900), 0) << "below a cent in single precision";
  EXPECT_EQ(taxable_income_of(5000, 3100, 1900), 0);
  EXPECT_EQ(taxable_income_of(4000, 3100, 1900), 0);
}

tax_base single_with_gains(float taxable_income, float net_gains) {
  // The 4440 is the deduction of 2540 plus the exemptions of 1900, so taking both off gives back
  // exactly the taxable income passed in.
  return {.adjusted_gross_income = taxable_income + 4440,
          .deduction_used = 2540,
          .exemptions_total = 1900,
          .filing_status_answer = 1,
          .capital_gain = net_gains,
          .capital_gain_distributions = 0,
          .other_gains = 0};
}

TEST(IncomeTax, GainsAreTaxedAt28PercentAboveThe28PercentBracket) {
  struct row {
    float taxable_income;
    float net_gains;
    float tax;
    float income_less_gains;
  };
  // First row: 50000 without the gains is taxed 13354, and 28% of 10000 adds 2800, giving 16154
  // against 17064 by the schedule alone. In the last row the schedule tax of 5654 is kept, yet
  // income_less_gains still reports the 8000 that was tried.
  const row table[] = {
      {60000, 10000, 16154, 50000},
      // In the 28% bracket the rule does not apply.
      {25000, 10000, 4744, 0},
      {60000, 0, 17064, 0},
      {60000, -10000, 17064, 0},
      // The rule never raises the tax: 20000 of gains at 28% above 8000 would give 6728.
      {28000, 20000, 5654, 8000},
  };
  for (const row& each : table) {
    const income_tax found = income_tax_of(single_with_gains(each.taxable_income, each.net_gains));
    EXPECT_EQ(found.taxable_income, each.taxable_income);
    EXPECT_FLOAT_EQ(found.tax, each.tax) << each.taxable_income << " " << each.net_gains;
    EXPECT_EQ(found.income_less_gains, each.income_less_gains) << each.taxable_income;
  }
}

TEST(IncomeTax, NetGainsAreTheThreeGainItems) {
  tax_base base = single_with_gains(60000, 4000);
  base.capital_gain_distributions = 5000;
  base.other_gains = 1000;
  const income_tax found = income_tax_of(base);
  EXPECT_EQ(found.net_gains, 10000);
  EXPECT_FLOAT_EQ(found.tax, 16154);
}

TEST(IncomeTax, NoTaxableIncomeNoTaxAndNoGainsWorkedOut) {
  const income_tax found = income_tax_of(single_with_gains(-4000, 5000));
  EXPECT_EQ(found.taxable_income, 0);
  EXPECT_EQ(found.tax, 0);
  // The gains of 5000 passed in are not reported, because nothing is worked out once taxable
  // income is 0; the schedule is still filled in.
  EXPECT_EQ(found.net_gains, 0);
  EXPECT_EQ(found.schedule, 1);
}

TEST(IncomeTax, AQualifyingWidowPaysTheJointTax) {
  tax_base base = single_with_gains(50000, 0);
  base.filing_status_answer = 5;
  EXPECT_FLOAT_EQ(income_tax_of(base).tax, 10590);
  base.filing_status_answer = 2;
  EXPECT_FLOAT_EQ(income_tax_of(base).tax, 10590);
}

}  // namespace
}  // namespace morvane::rules
