// Goal and accumulation: the estimate's share of the goal, the sum of the estimates the user
// keeps, and the questions that end each estimate.
#pragma once

#include "console.h"
#include "percentage_method.h"
#include "run_totals.h"

namespace morvane::withhold {

// The percentages of the goal beside the total times periods (row 7) and the goal (row 8).
void show_percentage_status(console& screen, amount goal_tax,
                            const rules::withholding_result& estimate);

// Adds the estimate to the accumulated amount when the user wants it, and shows the sum.
void ask_accumulate(console& screen, run_totals& totals, const rules::withholding_result& estimate);
bool ask_to_print(console& screen);
bool ask_other_wages(console& screen);

}  // namespace morvane::withhold
