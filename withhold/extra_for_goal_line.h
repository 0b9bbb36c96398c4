// The line the help of the additional-tax questions carries against a goal: the extra per
// payday that meets it, that none is needed, or that even the whole pay falls short.
#pragma once

#include <string>

#include "amount.h"
#include "extra_for_goal.h"
#include "income_source.h"
#include "run_totals.h"

namespace morvane::withhold {

// The line for what the rule found over `paydays`, never wider than a help row.
std::string extra_for_goal_line(const rules::extra_for_goal& found, amount paydays);

// The line for the source as answered so far, over the paydays Enter at the question on the
// number of periods would give; empty without a goal.
std::string extra_for_goal_line(const income_source& source, const run_totals& totals,
                                amount paydays);

}  // namespace morvane::withhold
