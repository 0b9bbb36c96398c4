// The sixth section of an estimate: the credits against tax that lower the goal, in order the
// child and dependent care credit, the elderly and disabled credit and all other credits.
#pragma once

#include "amount.h"
#include "console.h"
#include "estimate_values.h"

namespace morvane::income {

// The care credit rate: 30% up to an adjusted gross income of 10,000, one point less for each
// full 2,000 above it, and 20% above 28,000.
amount care_credit_rate_for(amount adjusted_gross_income);

// `care_credit_rate` is set only when the care credit is worked out.
void ask_credits_section(console& screen, estimate_values& estimate, amount& care_credit_rate);

}  // namespace morvane::income
