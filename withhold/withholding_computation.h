// The withholding of one pay period by the 1987 percentage method, the extra amount on top of it
// limited to the pay, and the results on the status panel.
#pragma once

#include "console.h"
#include "income_source.h"
#include "percentage_method.h"

namespace morvane::withhold {

// Shows the withholding of the source and its share of the goal, and waits when the extra had to
// be lowered; returns what it showed.
rules::withholding_result compute_withholding(console& screen, const income_source& source,
                                              amount goal_tax);

}  // namespace morvane::withhold
