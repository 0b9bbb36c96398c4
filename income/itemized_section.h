// The fourth section of an estimate: the itemized deductions with their limits, shown in a table
// of expense, reduction and allowable amount, and the choice of the larger deduction.
#pragma once

#include "console.h"
#include "estimate_answers.h"

namespace morvane::income {

void ask_itemized_section(console& screen, rules::estimate_answers& answers);

}  // namespace morvane::income
