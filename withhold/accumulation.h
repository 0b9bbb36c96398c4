// The accumulate question after each estimate: the sum of the estimates the user keeps, on the
// status panel with its share of the goal.
#pragma once

#include <string>

#include "console.h"
#include "percentage_method.h"
#include "run_totals.h"

namespace morvane::withhold {

// Adds the estimate to the accumulated amount when the user wants it, and shows the sum.
// `goal_line`: the line of the help against a goal over the estimate's paydays, empty without one.
void ask_accumulate(console& screen, run_totals& totals, const rules::withholding_result& estimate,
                    const std::string& goal_line);

}  // namespace morvane::withhold
