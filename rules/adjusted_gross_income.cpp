/*
 * Works in a fixed order: the adjustments total, then the income left after it, then the limits as
 * shares of that income.
 */
#include "adjusted_gross_income.h"

#include "law_1987.h"

namespace morvane::rules {

amount adjustments_total_with(amount adjustments_total, amount adjustment) {
  return adjustments_total + adjustment;
}

percentage_limits percentage_limits_of(amount adjusted_gross_income) {
  // The negated comparison also catches NaN, which gives limits of 0 just as a zero or negative
  // income does.
  if (!(adjusted_gross_income > 0)) return {0, 0, 0};
  return {adjusted_gross_income * limit_2_percent_rate,
          adjusted_gross_income * limit_7_5_percent_rate,
          adjusted_gross_income * limit_10_percent_rate};
}

adjusted_income adjusted_income_of(amount total_income, amount other_adjustments,
                                   amount ira_deduction) {
  adjusted_income found{};
  found.adjustments_total = adjustments_total_with(other_adjustments, ira_deduction);
  found.adjusted_gross_income = total_income - found.adjustments_total;
  found.limits = percentage_limits_of(found.adjusted_gross_income);
  return found;
}

}  // namespace morvane::rules
