/*
 * Both taxes apply a flat rate to the smaller of the income and the wage base left, and report
 * that base with the tax. Each outcome that owes nothing returns early with a tax of 0.
 */
#include "social_security_taxes.h"

#include "counts_as_amount.h"
#include "law_1987.h"

namespace morvane::rules {

amount wage_base_left(amount earnings_already_subject) {
  return ss_wage_base - earnings_already_subject;
}

bool may_owe_self_employment_tax(amount business_income, amount rents_royalties,
                                 amount farm_income) {
  const amount own_earnings = business_income + rents_royalties + farm_income;
  return own_earnings > self_employment_threshold;
}

self_employment_tax self_employment_tax_of(amount earnings, amount social_security_wages) {
  // Earnings equal to the threshold go on to be taxed.
  if (earnings < self_employment_threshold)
    return {self_employment_case::earnings_below_threshold, 0, 0};
  const amount base_left = wage_base_left(social_security_wages);
  // The base left is handed back even when used up, and may be negative: wages of 50000 give
  // -6200.
  if (!counts_as_amount(base_left)) return {self_employment_case::wage_base_used_up, base_left, 0};
  const amount tax =
      base_left > earnings ? earnings * self_employment_rate : base_left * self_employment_rate;
  return {self_employment_case::taxed, base_left, tax};
}

tips_tax tips_tax_of(amount unreported_tips, amount other_social_security_income) {
  const amount base_left = wage_base_left(other_social_security_income);
  // Other income of 43000 leaves 800, so tips of 1000 are taxed on 800: 57.20.
  if (!counts_as_amount(base_left)) return {true, base_left, 0};
  const amount tax = unreported_tips > base_left ? base_left * employee_ss_rate
                                                 : unreported_tips * employee_ss_rate;
  return {false, base_left, tax};
}

}  // namespace morvane::rules
