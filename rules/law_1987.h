// The scalar numbers of the 1987 law that the rules apply, one section per area of the return.
// Tables (the rate schedules, the IRA limits, the withholding tables) are constant data beside
// the rules that read them.
#pragma once

#include "amount.h"

namespace morvane::rules {

// ---- Amounts ----

// An amount below a cent counts as none: taxable income, a wage base left, an excess paid.
inline constexpr amount smallest_amount = 0.01f;

// ---- Filing status, exemptions and the standard deduction ----

// The deduction for each exemption claimed, the taxpayer included; 1987 has no phase-out of it.
inline constexpr amount exemption_amount = 1900;

// Each addition to the standard deduction for age 65 or blindness: married taxpayers and
// qualifying widow(er)s get the smaller one, single taxpayers and heads of household the larger.
inline constexpr amount married_allowance = 600;
inline constexpr amount unmarried_allowance = 750;

// The standard deduction without any addition for age or blindness.
inline constexpr amount standard_deduction_joint = 3760;  // qualifying widow(er)s too
inline constexpr amount standard_deduction_separate = 1880;
inline constexpr amount standard_deduction_other = 2540;  // single and head of household

// With an addition for age or blindness the base is the 1987 amount, which holds the first
// addition; each further addition adds one more allowance.
inline constexpr amount joint_base_with_allowance = 5600;  // qualifying widow(er)s too
inline constexpr amount single_base_with_allowance = 3750;
inline constexpr amount head_of_household_base_with_allowance = 5150;
inline constexpr amount separate_base_with_allowance = 3100;

// ---- Income ----

// A net capital loss offsets no more than this of other income.
inline constexpr amount capital_loss_limit = -3000;

// ---- Adjustments, the IRA deduction and adjusted gross income ----

// The full IRA limits: one IRA, an IRA with a spousal IRA for a nonworking spouse, and the two
// IRAs of a married couple filing jointly.
inline constexpr amount ira_limit_one_ira = 2000;
inline constexpr amount ira_limit_with_spousal_ira = 2250;
inline constexpr amount ira_limit_two_iras = 4000;

// A taxpayer covered by a company pension plan keeps the full limit on an income below these;
// above them the limit is phased out by the IRA limit table.
inline constexpr amount ira_full_limit_income_one_ira = 25001;
inline constexpr amount ira_full_limit_income_couple = 40001;

// A couple filing jointly with one IRA: this share of the two IRAs' maximum.
inline constexpr amount couple_one_ira_share = 0.5f;

// The limits of the itemized deductions, shares of adjusted gross income.
inline constexpr amount limit_2_percent_rate = 0.02f;
inline constexpr amount limit_7_5_percent_rate = 0.075f;
inline constexpr amount limit_10_percent_rate = 0.1f;

// ---- Social security benefits ----

// The share of the benefits that can be taxed; it counts in total income until the taxable part
// is known.
inline constexpr amount social_security_share = 0.5f;

// The base amount that other income and half the benefits must pass before any is taxed.
inline constexpr amount social_security_base_joint = 32000;
inline constexpr amount social_security_base_separate = 0;
inline constexpr amount social_security_base_other = 25000;

// The share of the income above the base amount that is taxed, up to half the benefits.
inline constexpr amount social_security_excess_share = 0.5f;

// ---- Itemized deductions ----

// Personal interest (credit cards, car loans, other mortgages) is being phased out: this share
// counts in 1987, the rest does not.
inline constexpr amount personal_interest_allowed_share = 0.65f;
inline constexpr amount personal_interest_disallowed_share = 0.35f;

// Each casualty loss is first reduced by this.
inline constexpr amount casualty_floor_per_event = 100;

// ---- Taxable income and the tax ----

// The maximum rate on net capital gains, for taxpayers whose top bracket's rate is above it.
inline constexpr amount capital_gains_rate = 0.28f;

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

// ---- Withholding: the goal's percentages ----
// (The withholding tables themselves are constant data in withholding_tables.cpp.)

// The goal stands for 100 percent; an estimate's share of it, and the share of the accumulated
// estimates, are percentages of the same scale.
inline constexpr amount goal_percent = 100;

}  // namespace morvane::rules
