/*
 * Checks the loaded tables in three independent ways. Sampled cells show that the flat list lands
 * in the right places, the base taxes are worked out again from the limits and rates, and the
 * allowances are derived from one yearly amount. A slip in a single number or a shift in the
 * loading order should upset at least one of them.
 */
#include "withholding_tables.h"

#include <gtest/gtest.h>

#include <cmath>

namespace morvane::withhold {
namespace {

withholding_tables loaded() {
  withholding_tables tables;
  load_withholding_tables(tables);
  return tables;
}

TEST(WithholdingTables, LoadInTheOrderOfTheList) {
  const withholding_tables tables = loaded();
  struct cell {
    int period, rate_set, bracket;
    amount upper_limit, base_tax;
  };
  for (const cell& each :
       {cell{1, 1, 1, 12, 0}, cell{1, 1, 3, 335, 3.85f}, cell{1, 2, 6, 1000000, 473.08f},
        cell{2, 2, 4, 1802, 156.80f}, cell{4, 1, 2, 203, 0}, cell{6, 2, 5, 45930, 4420},
        cell{7, 2, 3, 29860, 330}, cell{8, 1, 5, 210.20f, 20.40f},
        cell{8, 2, 6, 1000000, 94.59f}}) {
    // The cells count from 1, as the order of the list is described, while the arrays count from
    // 0.
    const withholding_bracket& found =
        tables.brackets[each.period - 1][each.rate_set - 1][each.bracket - 1];
    EXPECT_EQ(found.upper_limit, each.upper_limit) << each.period << each.rate_set << each.bracket;
    EXPECT_EQ(found.base_tax, each.base_tax) << each.period << each.rate_set << each.bracket;
  }
  // These comparisons are exact, and 36.54 as a float differs from 36.54 as a double, hence the f
  // on the literals.
  EXPECT_EQ(tables.allowance_per_period[0], 36.54f);
  EXPECT_EQ(tables.allowance_per_period[7], 7.31f);
  EXPECT_EQ(tables.bracket_rate[0], 0.0f);
  EXPECT_EQ(tables.bracket_rate[3], 0.28f);
  EXPECT_EQ(tables.bracket_rate[5], 0.385f);
}

// A mistyped number shows as a base that no longer follows from the brackets below it.
TEST(WithholdingTables, EachBaseIsTheTaxOfTheBracketsBelow) {
  const withholding_tables tables = loaded();
  for (int period = 0; period < pay_period_count; ++period) {
    // The daily table's bases are kept as printed, a cent off in places.
    const double tolerance = period == 7 ? 0.025 : 0.005;
    for (int rate_set = 0; rate_set < rate_set_count; ++rate_set) {
      const auto& brackets = tables.brackets[period][rate_set];
      double tax = 0;
      double lower_limit = 0;
      for (int bracket = 0; bracket < bracket_count; ++bracket) {
        // Compared before this bracket's own tax is added, since a base covers only the brackets
        // below. For weekly pay at the single rate, the first bracket ends at 12 with a rate of 0,
        // so the second base must be 0.
        EXPECT_NEAR(brackets[bracket].base_tax, std::round(tax * 100) / 100, tolerance)
            << "period " << period + 1 << " rate set " << rate_set + 1 << " bracket "
            << bracket + 1;
        EXPECT_GT(brackets[bracket].upper_limit, lower_limit);
        tax += (brackets[bracket].upper_limit - lower_limit) * tables.bracket_rate[bracket];
        lower_limit = brackets[bracket].upper_limit;
      }
      EXPECT_EQ(brackets[bracket_count - 1].upper_limit, 1000000);
    }
  }
}

TEST(WithholdingTables, AllowanceIsAYearsExemptionSpreadOverThePeriods) {
  const withholding_tables tables = loaded();
  // In the order of the pay periods: 1900 / 52 rounds to 36.54 for the first and 1900 / 260 to
  // 7.31 for the last.
  const int periods_in_a_year[] = {52, 26, 24, 12, 4, 2, 1, 260};
  for (int period = 0; period < pay_period_count; ++period) {
    EXPECT_NEAR(tables.allowance_per_period[period],
                std::round(1900.0 / periods_in_a_year[period] * 100) / 100, 0.0001)
        << "period " << period + 1;
  }
}

}  // namespace
}  // namespace morvane::withhold
