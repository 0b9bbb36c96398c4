// The last section of questions of an estimate: what has been paid for 1987 and the earned
// income credit lower the goal to the tax still needed to break even.
#pragma once

#include "amount.h"
#include "console.h"
#include "estimate_values.h"

namespace morvane::income {

// The earned income credit of 1987 for a household with a child at home, from its earned
// income (above 0 and up to 14,500).
amount earned_income_credit_for(amount earned_income);

void ask_payments_section(console& screen, estimate_values& estimate);

}  // namespace morvane::income
