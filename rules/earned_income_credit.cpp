/*
 * Provides the credit as separate steps that do not call one another, so the caller has to apply
 * the conditions before asking for the amount.
 */
#include "earned_income_credit.h"

#include "law_1987.h"

namespace morvane::rules {

bool earned_income_credit_allowed_for(filing_status status, amount adjusted_gross_income) {
  return !(status == filing_status::married_separate || status == filing_status::single) &&
         !(adjusted_gross_income > earned_income_limit);
}

amount earned_income_of(amount wages, amount business_income, amount farm_income) {
  return wages + business_income + farm_income;
}

bool earned_income_qualifies(amount earned_income) {
  return earned_income > 0 && !(earned_income > earned_income_limit);
}

// Expects an income that earned_income_qualifies accepts: 0 would get the full credit here, and
// 15,000 would give -50.
amount earned_income_credit_for(amount earned_income) {
  if (earned_income < earned_income_full_credit_below) return earned_income_full_credit;
  return earned_income_phase_out_base - earned_income * earned_income_phase_out_rate;
}

}  // namespace morvane::rules
