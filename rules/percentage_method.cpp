/*
 * Works out one estimate as a chain in which later steps build on earlier ones. The capped
 * allowance leaves the taxable wages, these pick a bracket, and the bracket gives the regular
 * withholding. The extra is then fitted into the rest of the pay before the total is extended over
 * the periods and set against the goal.
 */
#include "percentage_method.h"

#include <cstddef>

#include "withholding_goal.h"
#include "withholding_tables.h"

namespace morvane::rules {

amount allowance_amount_of(pay_period period, amount exemptions, amount total_pay) {
  const amount allowance = allowance_per_exemption(period) * exemptions;
  return allowance > total_pay ? total_pay : allowance;
}

amount regular_withholding_of(pay_period period, rate_set rates, amount taxable_wages) {
  const withholding_brackets& brackets = brackets_of(period, rates);
  // The first limit is inclusive. Returning here also keeps `bracket - 1` valid below.
  if (brackets[0].upper_limit >= taxable_wages) return 0;
  std::size_t bracket = 1;
  // Stopping at the last bracket whatever its limit keeps the index in range.
  while (bracket + 1 < brackets.size() && brackets[bracket].upper_limit < taxable_wages) {
    ++bracket;
  }
  const amount above_lower_limit = taxable_wages - brackets[bracket - 1].upper_limit;
  const amount at_rate = above_lower_limit * withholding_tables_1987.bracket_rate[bracket];
  return at_rate + brackets[bracket].base_tax;
}

bool reaches_pay(amount regular_withholding, amount extra, amount total_pay) {
  return regular_withholding + extra >= total_pay;
}

withholding_result withholding_of(const withholding_criteria& criteria, amount goal_tax) {
  withholding_result result;
  result.allowance_amount =
      allowance_amount_of(criteria.period, criteria.exemptions, criteria.total_pay);
  result.taxable_wages = criteria.total_pay - result.allowance_amount;
  result.regular_withholding =
      regular_withholding_of(criteria.period, rate_set_of(criteria.marital), result.taxable_wages);
  result.limited_to_pay =
      reaches_pay(result.regular_withholding, criteria.extra_requested, criteria.total_pay);
  // Monthly pay of 100 with 5.17 regular and 98 extra passes the pay, so the extra becomes 94.83.
  result.extra_tax = result.limited_to_pay ? criteria.total_pay - result.regular_withholding
                                           : criteria.extra_requested;
  result.total_withholding = result.regular_withholding + result.extra_tax;
  result.total_times_periods = result.total_withholding * criteria.period_count;
  result.period_percent = period_percent_of(result.total_times_periods, goal_tax);
  return result;
}

}  // namespace morvane::rules
