/*
 * Checks the taxable part of social security benefits for several filing statuses, then the totals
 * corrected with it. The first test feeds social_security_taxation_of a table of incomes; the
 * second checks the whole adjustment, where the income passed in already holds half the benefits
 * and that half gives way to the taxable part.
 */
#include "taxable_social_security.h"

#include <gtest/gtest.h>

namespace morvane::rules {
namespace {

TEST(TaxableSocialSecurity, HalfOfWhatPassesTheBaseUpToHalfTheBenefits) {
  struct row {
    filing_status status;
    float other_income;
    float benefits;
    float taxable;
  };
  // At 40000 single, half the excess would be 10000, so the cap of half the benefits, 5000,
  // applies.
  const row table[] = {
      {filing_status::single, 20000, 10000, 0},
      {filing_status::single, 22500, 5000, 0},
      {filing_status::single, 22502, 5000, 1},
      {filing_status::single, 24000, 10000, 2000},
      {filing_status::single, 40000, 10000, 5000},
      {filing_status::head_of_household, 10000, 10000, 0},
      {filing_status::qualifying_widow, 24000, 10000, 2000},
      {filing_status::unlisted, 24000, 10000, 2000},
      {filing_status::married_joint, 30000, 10000, 1500},
      {filing_status::married_joint, 27000, 10000, 0},
      // No base amount on a separate return.
      {filing_status::married_separate, 4000, 10000, 4500},
      {filing_status::married_separate, 20000, 10000, 5000},
  };
  for (const row& each : table) {
    // The income passed in already holds half the benefits: 24000 and 10000 make 29000, which is
    // 4000 past the single base of 25000, so 2000 is taxable.
    const float adjusted_gross_income = each.other_income + each.benefits * 0.5f;
    const social_security_taxation found =
        social_security_taxation_of(each.status, adjusted_gross_income, each.benefits);
    EXPECT_FLOAT_EQ(found.taxable, each.taxable)
        << static_cast<int>(each.status) << " " << each.other_income;
    EXPECT_EQ(found.other_income, each.other_income);
    EXPECT_EQ(found.half, each.benefits * 0.5f);
  }
}

TEST(TaxableSocialSecurity, TheTaxablePartReplacesTheHalfCountedSoFar) {
  // Other income 24000 and benefits 10000: 5000 counted so far, 2000 taxable.
  const benefits_adjustment found =
      adjusted_for_taxable_benefits(filing_status::single, 29000, 29000, 10000);
  EXPECT_EQ(found.taxation.taxable, 2000);
  EXPECT_EQ(found.total_income, 26000);
  EXPECT_EQ(found.adjusted_gross_income, 26000);
  // The limits follow the corrected 26000, giving 520 and 2600; from the 29000 passed in they
  // would be 580 and 2900.
  EXPECT_EQ(found.limits.limit_2_percent, 26000 * 0.02f);
  EXPECT_EQ(found.limits.limit_10_percent, 26000 * 0.1f);
}

}  // namespace
}  // namespace morvane::rules
