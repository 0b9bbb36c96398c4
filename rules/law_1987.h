// The scalar numbers of the 1987 law that the rules apply, one section per area of the return.
// Tables (the rate schedules, the IRA limits) are constant data beside the rules that read them.
#pragma once

#include "amount.h"

namespace morvane::rules {

// ---- Credits against tax ----

// The care expenses the credit is computed on: none without a dependent, this much for one, and
// the larger ceiling for more than one (a fractional count above one included).
inline constexpr amount care_expense_limit_one_dependent = 2400;
inline constexpr amount care_expense_limit_more_dependents = 4800;

// The care credit rate falls from the top rate by one step for each full step of adjusted gross
// income above the start, and is the bottom rate above the last income.
inline constexpr amount care_credit_top_rate = 0.30f;
inline constexpr amount care_credit_bottom_rate = 0.20f;
inline constexpr amount care_credit_top_rate_income_below = 10001;
inline constexpr amount care_credit_bottom_rate_income_above = 28000;
inline constexpr amount care_credit_steps_start = 10000;
inline constexpr amount care_credit_income_step = 2000;
inline constexpr amount care_credit_rate_step = 0.01f;

}  // namespace morvane::rules
