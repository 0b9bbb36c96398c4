/*
 * Replaces the half of the benefits already counted in income with the part that is taxable. The
 * taxation is worked out first from the incoming adjusted gross income, then both totals are
 * corrected by the same amount, and the percentage limits come last because they depend on the
 * corrected income.
 */
#include "taxable_social_security.h"

#include "law_1987.h"

namespace morvane::rules {

namespace {

amount base_amount_of(filing_status status) {
  if (is_joint(status)) return social_security_base_joint;
  if (status == filing_status::married_separate) return social_security_base_separate;
  return social_security_base_other;
}

// The income passed in must already hold half the benefits. With benefits of 10000 and 1500
// taxable, 30000 becomes 30000 - 5000 + 1500 = 26500.
amount with_taxable_part(amount income, amount social_security_benefits, amount taxable) {
  const amount counted_so_far = social_security_benefits * social_security_share;
  return income - counted_so_far + taxable;
}

}  // namespace

social_security_taxation social_security_taxation_of(filing_status status,
                                                     amount adjusted_gross_income,
                                                     amount social_security_benefits) {
  social_security_taxation found{};
  found.base_amount = base_amount_of(status);
  found.other_income = adjusted_gross_income - social_security_benefits * social_security_share;
  found.half = social_security_benefits * social_security_share;
  const amount counted = found.other_income + found.half;
  found.half_excess = (counted - found.base_amount) * social_security_excess_share;
  // At or below the base the half excess is zero or negative, so it must not be used as the
  // taxable part. Above it the smaller half wins: with benefits of 10000, an excess of 3000 makes
  // 1500 taxable, and one of 12000 is held to 5000.
  if (!(counted > found.base_amount)) {
    found.taxable = 0;
  } else if (found.half_excess > found.half) {
    found.taxable = found.half;
  } else {
    found.taxable = found.half_excess;
  }
  return found;
}

benefits_adjustment adjusted_for_taxable_benefits(filing_status status, amount total_income,
                                                  amount adjusted_gross_income,
                                                  amount social_security_benefits) {
  benefits_adjustment found{};
  found.taxation =
      social_security_taxation_of(status, adjusted_gross_income, social_security_benefits);
  const amount taxable = found.taxation.taxable;
  found.total_income = with_taxable_part(total_income, social_security_benefits, taxable);
  found.adjusted_gross_income =
      with_taxable_part(adjusted_gross_income, social_security_benefits, taxable);
  found.limits = percentage_limits_of(found.adjusted_gross_income);
  return found;
}

}  // namespace morvane::rules
