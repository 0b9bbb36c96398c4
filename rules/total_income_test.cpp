/*
 * Checks that benefits enter total income at half, that a loss lowers it, and that a net capital
 * loss stops at 3000, with the flag telling when it was cut.
 */
#include "total_income.h"

#include <gtest/gtest.h>

namespace morvane::rules {
namespace {

TEST(TotalIncome, BenefitsCountAtHalfUntilTheirTaxablePartIsKnown) {
  EXPECT_EQ(total_income_with_benefits(20000, 12000), 26000);
  EXPECT_EQ(total_income_with_benefits(20000, 0), 20000);
  EXPECT_EQ(total_income_with(20000, -500), 19500) << "a loss lowers the total";
}

TEST(TotalIncome, ACapitalLossIsLimitedTo3000) {
  struct row {
    float net_capital_gain;
    float counted;
    bool limited;
  };
  // The rows straddle the limit: -3000.01 is cut and flagged, -3000 itself counts in full without
  // the flag, and a gain passes through unchanged.
  const row table[] = {
      {-5000, -3000, true},  {-3000.01f, -3000, true},
      {-3000, -3000, false}, {-2999.99f, -2999.99f, false},
      {0, 0, false},         {8000, 8000, false},
  };
  for (const row& each : table) {
    const capital_gain_counted found = capital_gain_within_loss_limit(each.net_capital_gain);
    EXPECT_EQ(found.capital_gain, each.counted) << each.net_capital_gain;
    EXPECT_EQ(found.limited, each.limited) << each.net_capital_gain;
  }
}

}  // namespace
}  // namespace morvane::rules
