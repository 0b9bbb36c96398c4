// What one stay in the withholding estimator keeps across its estimates: the goal, the sum of
// the estimates accumulated, and whether the first form of the questions has been answered.
#pragma once

#include "amount.h"

namespace morvane::withhold {

struct run_totals {
  amount goal_tax = 0;  // 0 or less: no goal
  amount accumulated_amount = 0;
  bool questions_asked = false;  // the first form has been answered in this run
};

}  // namespace morvane::withhold
