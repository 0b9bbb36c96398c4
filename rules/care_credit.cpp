/*
 * Takes an expense limit from the dependents and a rate from the income, multiplies the two and
 * caps the product at the tax.
 */
#include "care_credit.h"

#include <cmath>

#include "law_1987.h"

namespace morvane::rules {

amount care_expense_ceiling(amount dependents) {
  if (dependents < 1) return 0;
  return dependents == 1 ? care_expense_limit_one_dependent : care_expense_limit_more_dependents;
}

amount care_credit_rate(amount adjusted_gross_income) {
  if (adjusted_gross_income > care_credit_bottom_rate_income_above) return care_credit_bottom_rate;
  if (adjusted_gross_income < care_credit_top_rate_income_below) return care_credit_top_rate;
  // Only full steps count: 15,000 is 2.5 steps above 10,000, so two points come off and the rate
  // is 28%.
  const amount full_steps =
      std::floor((adjusted_gross_income - care_credit_steps_start) / care_credit_income_step);
  return care_credit_top_rate - care_credit_rate_step * full_steps;
}

care_credit care_credit_of(amount dependents, amount expenses, amount adjusted_gross_income,
                           amount tax) {
  care_credit found{};
  found.expense_limit = care_expense_ceiling(dependents);
  // Expenses equal to the ceiling count as reaching it. This must be decided before expense_limit
  // is replaced by the expenses.
  found.expenses_at_ceiling = !(expenses < found.expense_limit);
  if (!found.expenses_at_ceiling) found.expense_limit = expenses;
  found.rate = care_credit_rate(adjusted_gross_income);
  found.credit = found.expense_limit * found.rate;
  found.limited_to_tax = found.credit > tax;
  if (found.limited_to_tax) found.credit = tax;
  return found;
}

}  // namespace morvane::rules
