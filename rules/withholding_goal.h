// The goal of the withholding estimate, the tax needed for the year: the share of it that one
// estimate over its pay periods would cover, and the sum of the estimates the user accumulates.
#pragma once

#include "amount.h"

namespace morvane::rules {

// A goal of 0 or less is no goal.
bool has_goal(amount goal_tax);

// What part of the goal an amount is, in percent of it.
amount percent_of_goal(amount part, amount goal_tax);

// An estimate's share of the goal over its periods, 0 without a goal.
amount period_percent_of(amount total_times_periods, amount goal_tax);

// The accumulated amount once one more estimate over its periods is added.
amount accumulated_amount_with(amount accumulated_amount, amount total_times_periods);

}  // namespace morvane::rules
