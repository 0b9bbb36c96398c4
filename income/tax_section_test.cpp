/*
 * Builds households whose taxable income is known in advance, runs the tax section on them, and
 * checks both the computed estimate and the amounts shown on the panel. The helper taxable() works
 * backwards from the wanted income to the wages that give it. The last two tests also call the
 * schedule rules directly.
 */
#include "tax_section.h"

#include <gtest/gtest.h>

#include <string>

#include "income_tax.h"
#include "income_test_support.h"

namespace morvane::income {
namespace {

using testing::panel_amount;
using testing::section_run;

// One exemption and itemized contributions of 4000, above every standard deduction without
// additions: what the wages and the gains pass 5900 by is taxable.
section_run taxable(float status, float taxable_income, float net_gains = 0) {
  section_run run;
  run.household.filing.filing_status = status;
  run.household.filing.dependents = 1;
  // 5900 is the contributions of 4000 plus one exemption of 1900. Gains are income too, so they
  // come off the wages: for 60000 with gains of 10000, the wages are 55900 and the total is 65900.
  run.household.income.wages = taxable_income + 5900 - net_gains;
  run.household.income.other_sources = true;
  run.household.income.capital_gain = net_gains;
  run.household.itemized = rules::itemized_answers{.contributions = 4000};
  run.run(compute_tax_section);
  return run;
}

TEST(TaxSection, TaxComesFromTheScheduleOfTheStatus) {
  struct row {
    float status;
    float taxable_income;
    float net_gains;
    float tax;
  };
  // With gains of 10000 in 60000, the other 50000 is taxed 13354 and the gains 2800, so 16154
  // replaces the regular 17064. At 25000 the same split gives 4978, so the regular 4744 stays.
  // Negative gains leave the regular tax.
  const row table[] = {
      {1, 20000, 0, 3344},
      {1, 16800, 0, 2448},
      {1, 1800, 0, 198},
      {1, 0.5f, 0, 0.055f},
      {2, 50000, 0, 10590},
      {5, 50000, 0, 10590},
      {3, 2000, 0, 220},
      {4, 1500, 0, 165},
      {4, 30000, 0, 4420 + 7500 * 0.35f},
      // The 28% rule lowers the tax of the top brackets only.
      {1, 60000, 10000, 16154},
      {1, 25000, 10000, 4744},
      {1, 60000, -3000, 17064},
      {2, 100000, 20000, 26690},
  };
  for (const row& each : table) {
    const section_run run = taxable(each.status, each.taxable_income, each.net_gains);
    const std::string name =
        std::to_string(each.status) + " " + std::to_string(each.taxable_income);
    EXPECT_FLOAT_EQ(run.estimate().tax.tax, each.tax) << name;
    EXPECT_EQ(run.estimate().goal.after_tax, run.estimate().tax.tax) << name;
    EXPECT_EQ(run.screen.text_at(9, 32, 10), panel_amount(each.tax)) << name;
    EXPECT_EQ(run.screen.text_at(8, 32, 10), panel_amount(each.taxable_income)) << name;
  }
}

TEST(TaxSection, MaximumRateOnGainsNeverRaisesTheTax) {
  // Regular tax 5654; taxing the gains at 28% above the rest would give 6728.
  const section_run run = taxable(1, 28000, 20000);
  EXPECT_FLOAT_EQ(run.estimate().tax.tax, 5654);
  EXPECT_FLOAT_EQ(run.estimate().tax.income_less_gains, 8000);
}

TEST(TaxSection, GainsAreTheSumOfTheThreeGainItems) {
  // A single filer's standard deduction of 2540 and no exemption: a taxable income of 60000.
  section_run run;
  run.household.filing.filing_status = 1;
  run.household.income.wages = 52540;
  run.household.income.other_sources = true;
  // The three items make 10000, so the tax must match the schedule test's 60000 with that gain.
  run.household.income.capital_gain = 4000;
  run.household.income.capital_gain_distributions = 5000;
  run.household.income.other_gains = 1000;
  run.run(compute_tax_section);
  EXPECT_FLOAT_EQ(run.estimate().tax.net_gains, 10000);
  EXPECT_FLOAT_EQ(run.estimate().tax.tax, 16154);
}

TEST(TaxSection, IncomeOfAMillionOrMoreIsTaxedAtTheTopRate) {
  struct row {
    float taxable_income;
    float net_gains;
    float tax;
  };
  // 500000 more income adds 192500, a rate of 38.5%, and one unit below a million takes off 0.385,
  // so nothing jumps at the million.
  const row table[] = {
      {999999, 0, 378963.615f},
      {1000000, 0, 378964},
      {1500000, 0, 571464},
      {1000000, 500000, 326464},
  };
  for (const row& each : table) {
    const section_run run = taxable(1, each.taxable_income, each.net_gains);
    EXPECT_FLOAT_EQ(run.estimate().tax.tax, each.tax) << each.taxable_income;
  }
  EXPECT_EQ(taxable(2, 2000000).screen.text_at(9, 32, 10), "759,940.00");
}

TEST(TaxSection, NoTaxableIncomeBelowACent) {
  // 0.009 counts as no income, while the 0.5 of the schedule test is taxed. Gains of 5000 must
  // bring no tax of their own when nothing is taxable.
  for (float income : {0.0f, 0.009f, -4000.0f}) {
    const section_run run = taxable(1, income, 5000);
    EXPECT_EQ(run.estimate().tax.taxable_income, 0) << income;
    EXPECT_EQ(run.estimate().tax.tax, 0) << income;
    EXPECT_EQ(run.screen.text_at(8, 32, 10), "      0.00");
    EXPECT_EQ(run.screen.text_at(9, 32, 10), "      0.00");
    EXPECT_EQ(run.screen.text_at(9, 43, 2), "<=");
  }
}

TEST(TaxSection, EveryFilingStatusFindsASchedule) {
  struct row {
    float status;
    int schedule;
  };
  // A fraction goes to the nearest whole status, halves upward, and 5 shares schedule 2: 4.49
  // becomes 4, but 4.5 becomes 5 and so finds schedule 2.
  const row table[] = {{1, 1},    {2, 2},    {3, 3},    {4, 4},     {5, 2},    {1.2f, 1},
                       {1.5f, 2}, {2.5f, 3}, {3.5f, 4}, {4.49f, 4}, {4.5f, 2}, {4.9f, 2}};
  for (const row& each : table) {
    EXPECT_EQ(rules::schedule_of_status_answer(each.status), each.schedule) << each.status;
  }
  EXPECT_FLOAT_EQ(taxable(2.5f, 2000).estimate().tax.tax, 220) << "head of household";
}

TEST(TaxSection, LookupStopsInTheBracketAboveABound) {
  EXPECT_EQ(rules::schedule_lookup(1, -100).row, 1);
  EXPECT_EQ(rules::schedule_lookup(1, -100).tax, 0);
  // A bound belongs to the bracket above it: 0 is already in row 2 and 16800 in row 4, while
  // amounts below zero stay in row 1.
  EXPECT_EQ(rules::schedule_lookup(1, 0).row, 2);
  EXPECT_EQ(rules::schedule_lookup(1, 16800).row, 4);
  EXPECT_EQ(rules::schedule_lookup(3, 80000).row, 6);
  EXPECT_EQ(rules::schedule_lookup(3, 5000000).row, 6);
}

}  // namespace
}  // namespace morvane::income
