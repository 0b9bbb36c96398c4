// The sixth section of an estimate: the credits against tax that lower the goal, in order the
// child and dependent care credit, the elderly and disabled credit and all other credits.
#pragma once

#include "amount.h"
#include "console.h"
#include "estimate_values.h"

namespace morvane::income {

// `care_credit_rate` is set only when the care credit is worked out.
void ask_credits_section(console& screen, estimate_values& estimate, amount& care_credit_rate);

}  // namespace morvane::income
