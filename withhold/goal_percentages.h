// The percentages of the goal at column 74 of the status panel: the estimate's share over its
// periods, the goal itself as 100, and the share of the accumulated estimates.
#pragma once

#include "amount.h"
#include "console.h"
#include "percentage_method.h"

namespace morvane::withhold {

// The estimate's share beside the total times periods, and the goal's 100 beside the goal.
void show_percentage_status(console& screen, amount goal_tax,
                            const rules::withholding_result& estimate);

// The percentages stand beside an estimate only against a goal, and only while the estimate's
// own share is below what the picture holds; the accumulated one is gated by the estimate's too.
bool shows_goal_percentages(amount goal_tax, amount period_percent);

// The accumulated estimates' share stands once something is accumulated, gated by the current
// estimate's share, not by its own.
bool shows_accumulated_percent(amount goal_tax, amount period_percent, amount accumulated_amount);

// Whether a percentage stands in its picture; one too wide is blanked.
bool fits_percent_picture(amount percent);

// One percentage at column 74 of `row`; one not shown, or too wide for the picture, is blanked,
// so that no earlier one stays beside the new amounts.
void show_goal_percent(console& screen, int row, bool shown, amount percent);

}  // namespace morvane::withhold
