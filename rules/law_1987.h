// The scalar numbers of the 1987 law that the rules apply, one section per area of the return.
// Tables (the rate schedules, the IRA limits) are constant data beside the rules that read them.
#pragma once

#include "amount.h"

namespace morvane::rules {

// ---- Withholding: the goal's percentages ----
// (The withholding tables themselves are constant data in withholding_tables.cpp.)

// The goal stands for 100 percent; an estimate's share of it, and the share of the accumulated
// estimates, are percentages of the same scale.
inline constexpr amount goal_percent = 100;

// An estimate of this many percent of the goal or more shows no percentages.
inline constexpr amount goal_percent_cut_off = 9999;

}  // namespace morvane::rules
