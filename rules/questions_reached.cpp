/*
 * Decides from answers and amounts already known whether a further question applies. Each function
 * is a plain test without state, so the same inputs give the same decision wherever it is asked.
 */
#include "questions_reached.h"

#include "counts_as_amount.h"
#include "earned_income_credit.h"
#include "social_security_taxes.h"

namespace morvane::rules {

bool spouse_questions_reached(filing_status status) {
  return is_joint(status);
}

// Compares with exactly 0, unlike the wage and tip tests below that go through counts_as_amount,
// so a negative entry also counts.
bool benefits_taxed(amount social_security_benefits) {
  return social_security_benefits != 0;
}

bool casualty_events_reached(amount casualty_losses) {
  return casualty_losses != 0;
}

bool self_employment_reached(const income_answers& income) {
  return may_owe_self_employment_tax(income.business_income, income.rents_royalties,
                                     income.farm_income);
}

bool social_security_wages_reached(amount self_employment_earnings) {
  return counts_as_amount(self_employment_earnings);
}

bool tips_other_income_reached(amount unreported_tips) {
  return counts_as_amount(unreported_tips);
}

bool dependent_child_reached(filing_status status, amount adjusted_gross_income,
                             amount earned_income) {
  // Both conditions must hold; the earned income is not looked at when the status or adjusted
  // gross income already rules the credit out.
  return earned_income_credit_allowed_for(status, adjusted_gross_income) &&
         earned_income_qualifies(earned_income);
}

}  // namespace morvane::rules
