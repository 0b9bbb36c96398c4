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

// ---- Social security ----

// The most earnings social security is paid on, and the rates on earnings up to it.
inline constexpr amount ss_wage_base = 43800;
inline constexpr amount self_employment_rate = 0.123f;
inline constexpr amount employee_ss_rate = 0.0715f;

// ---- Other taxes ----

// An amount below a cent counts as none where a rule asks whether there is an amount at all.
inline constexpr amount smallest_amount = 0.01f;

// Self-employment earnings up to this owe no self-employment tax.
inline constexpr amount self_employment_threshold = 400;

// The additional tax on IRA transactions, a share of the amount subject to it. Double: it is
// taken of the number as typed, before that is held as an amount.
inline constexpr double ira_additional_tax_rate = 0.1;

// ---- Payments and the earned income credit ----

// Neither adjusted gross income nor earned income may pass this for the credit.
inline constexpr amount earned_income_limit = 14500;

// Below this earned income the credit is the full credit; from it the credit is the phase-out
// base less the phase-out rate of the earned income, which meet at 6500 and reach 0 at the limit.
inline constexpr amount earned_income_full_credit_below = 6501;
inline constexpr amount earned_income_full_credit = 800;
inline constexpr amount earned_income_phase_out_base = 1450;
inline constexpr amount earned_income_phase_out_rate = 0.1f;

}  // namespace morvane::rules
