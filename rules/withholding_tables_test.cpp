/*
 * Checks the withholding tables three ways: sampled cells against the numbers listed for them,
 * each bracket's base against the tax of the brackets below it, and each allowance against a
 * yearly 1900 divided by the periods. The samples of brackets and allowances go through the lookup
 * functions; the two loops index the tables directly, from 0.
 */
#include "withholding_tables.h"

#include <gtest/gtest.h>

#include <cmath>

namespace morvane::rules {
namespace {

const withholding_tables& tables = withholding_tables_1987;

TEST(WithholdingTables, HoldTheCellsInTheOrderOfTheList) {
  struct cell {
    pay_period period;
    rate_set rates;
    int bracket;
    amount upper_limit, base_tax;
  };
  // The tables are filled from one running list, so a number left out would shift those after it.
  // The first and last bracket cells, the allowances at both ends and the rates together reach
  // across the whole list.
  const cell cells[] = {
      {pay_period::weekly, rate_set::single, 1, 12, 0},
      {pay_period::weekly, rate_set::single, 3, 335, 3.85f},
      {pay_period::weekly, rate_set::married, 6, 1000000, 473.08f},
      {pay_period::biweekly, rate_set::married, 4, 1802, 156.80f},
      {pay_period::monthly, rate_set::single, 2, 203, 0},
      {pay_period::semiannual, rate_set::married, 5, 45930, 4420},
      {pay_period::annual, rate_set::married, 3, 29860, 330},
      {pay_period::daily_or_miscellaneous, rate_set::single, 5, 210.20f, 20.40f},
      {pay_period::daily_or_miscellaneous, rate_set::married, 6, 1000000, 94.59f},
  };
  for (const cell& each : cells) {
    // Brackets are numbered from 1 in the cells and held from 0.
    const withholding_bracket& found = brackets_of(each.period, each.rates)[each.bracket - 1];
    const int period = static_cast<int>(each.period);
    const int rates = static_cast<int>(each.rates);
    EXPECT_EQ(found.upper_limit, each.upper_limit) << period << rates << each.bracket;
    EXPECT_EQ(found.base_tax, each.base_tax) << period << rates << each.bracket;
  }
  EXPECT_EQ(allowance_per_exemption(pay_period::weekly), 36.54f);
  EXPECT_EQ(allowance_per_exemption(pay_period::daily_or_miscellaneous), 7.31f);
  EXPECT_EQ(tables.bracket_rate[0], 0.0f);
  EXPECT_EQ(tables.bracket_rate[3], 0.28f);
  EXPECT_EQ(tables.bracket_rate[5], 0.385f);
}

// A mistyped number shows as a base that no longer follows from the brackets below it.
TEST(WithholdingTables, EachBaseIsTheTaxOfTheBracketsBelow) {
  for (int period = 0; period < pay_period_count; ++period) {
    // The daily table's bases are kept as printed, a cent off in places.
    const double tolerance = period == 7 ? 0.025 : 0.005;
    for (int rates = 0; rates < rate_set_count; ++rates) {
      const withholding_brackets& brackets = tables.brackets[period][rates];
      double tax = 0;
      double lower_limit = 0;
      for (int bracket = 0; bracket < bracket_count; ++bracket) {
        EXPECT_NEAR(brackets[bracket].base_tax, std::round(tax * 100) / 100, tolerance)
            << "period " << period + 1 << " rate set " << rates + 1 << " bracket " << bracket + 1;
        EXPECT_GT(brackets[bracket].upper_limit, lower_limit);
        // Weekly single: bracket 2 adds (47 - 12) * .11 = 3.85, the base of bracket 3, which adds
        // (335 - 47) * .15 = 43.20 and gives 47.05 for bracket 4. The sum stays unrounded, so that
        // rounding does not pile up from bracket to bracket.
        tax += (brackets[bracket].upper_limit - lower_limit) * tables.bracket_rate[bracket];
        lower_limit = brackets[bracket].upper_limit;
      }
      EXPECT_EQ(brackets[bracket_count - 1].upper_limit, 1000000);
    }
  }
}

TEST(WithholdingTables, AllowanceIsAYearsExemptionSpreadOverThePeriods) {
  // The daily allowance counts 260 days in a year: 1900 / 260 rounds to 7.31.
  const int periods_in_a_year[] = {52, 26, 24, 12, 4, 2, 1, 260};
  for (int period = 0; period < pay_period_count; ++period) {
    EXPECT_NEAR(tables.allowance_per_period[period],
                std::round(1900.0 / periods_in_a_year[period] * 100) / 100, 0.0001)
        << "period " << period + 1;
  }
}

}  // namespace
}  // namespace morvane::rules
