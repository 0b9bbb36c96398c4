/*
 * Turns withholding estimates into a percentage of the goal tax and a running sum that the caller
 * keeps.
 */
#include "withholding_goal.h"

#include "law_1987.h"

namespace morvane::rules {

bool has_goal(amount goal_tax) {
  return goal_tax > 0;
}

amount percent_of_goal(amount part, amount goal_tax) {
  return part / goal_tax * goal_percent;
}

amount period_percent_of(amount total_times_periods, amount goal_tax) {
  // Tested first, since percent_of_goal divides by the goal unchecked.
  return has_goal(goal_tax) ? percent_of_goal(total_times_periods, goal_tax) : 0;
}

amount accumulated_amount_with(amount accumulated_amount, amount total_times_periods) {
  return total_times_periods + accumulated_amount;
}

}  // namespace morvane::rules
