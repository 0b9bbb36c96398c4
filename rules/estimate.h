// Everything one income tax estimate works out from its answers, area by area in the order of
// the form, and the goal after each credit, tax and payment that moves it.
#pragma once

#include <array>
#include <optional>

#include "adjusted_gross_income.h"
#include "amount.h"
#include "estimate_answers.h"
#include "filing_status.h"
#include "ira_deduction.h"
#include "social_security_taxes.h"
#include "taxable_social_security.h"

namespace morvane::rules {

struct filing_result {
  amount filing_status;  // as typed
  rules::filing_status status;
  amount dependents;
  bool pension_covered;
  // The additions to the standard deduction for age 65 and blindness: 0 or one allowance.
  amount taxpayer_65_allowance;
  amount taxpayer_blind_allowance;
  amount spouse_65_allowance;
  amount spouse_blind_allowance;
  // The four in the order they are asked: on a joint return the two ages, then the two
  // blindnesses; on any other the taxpayer's age and blindness, then none.
  std::array<amount, 4> allowances_as_asked;
  amount special_allowance_total;
  amount standard_base;
  amount standard_extra;
  amount standard_deduction;
  amount exemptions_total;
};

struct income_result {
  income_answers items;  // the capital gain as it counts
  bool capital_loss_limited;
  // With half the social security benefits in it, until their taxable part is known.
  amount total_income;
};

struct ira_result {
  amount ira_income;
  ira_table_row table_row;
  amount maximum;
  amount planned;
  amount deduction;
  bool limited;  // the planned contribution was above the maximum
};

// Adjusted gross income and its limits, before or after the taxable benefits.
struct gross_income {
  amount adjusted_gross_income;
  percentage_limits limits;
};

struct adjustment_result {
  amount keogh;
  amount savings_penalty;
  amount alimony_paid;
  amount other_adjustments_total;  // the three above
  std::optional<ira_result> ira;
  amount ira_deduction;
  amount adjustments_total;
  gross_income before_benefits;
  std::optional<social_security_taxation> benefits;  // when there are benefits to tax
  amount taxable_social_security;
  amount total_income;  // with the taxable part of the benefits
  gross_income after_benefits;
};

struct itemized_result {
  amount medical_expenses;
  amount medical_allowed;
  amount taxes_total;
  amount interest_total;
  amount other_interest_disallowed;
  amount interest_allowed;
  amount contributions;
  amount misc_combined;
  amount misc_allowed;
  amount casualty_losses;
  amount casualty_reduced_by;  // the floors of the events and the 10% limit
  amount casualty_allowed;
  amount moving_expenses;
  amount expense_total;
  amount itemized_total;  // 0 when the user does not itemize
  amount deduction_used;  // the larger of itemized_total and the standard deduction
  bool itemizing;         // the itemized deductions are the larger
};

struct tax_result {
  amount taxable_income;
  int schedule;
  amount tax;
  amount net_gains;
  amount income_less_gains;
  amount tax_on_rest;
};

struct care_result {
  amount expense_limit;
  bool expenses_at_ceiling;
  amount rate;
  amount credit;
  bool limited_to_tax;
};

struct credit_result {
  std::optional<care_result> care;
  amount care_credit;
  amount elderly_credit;  // no more than the goal left
  amount other_credits;   // no more than the goal left
};

struct self_employment_result {
  self_employment_case outcome;
  amount base_left;
  amount tax;
};

struct tips_result {
  bool counted;  // the tips count as an amount
  bool wage_base_used_up;
  amount base_left;
  amount tax;
};

struct other_tax_result {
  std::optional<self_employment_result> self_employment;
  std::optional<self_employment_result> spouse_self_employment;
  amount se_tax;
  amount spouse_se_tax;
  amount credit_recapture;
  std::optional<tips_result> tips;
  std::optional<tips_result> spouse_tips;
  amount tips_ss_tax;
  amount spouse_tips_ss_tax;
  amount ira_additional_tax;
  amount added_other_taxes;
};

struct payment_result {
  amount tax_withheld;
  amount estimated_payments;
  amount excess_ss;
  amount spouse_excess_ss;
  amount earned_income;  // worked out when the credit may be had
  amount earned_income_credit;
};

// The goal, the tax still needed to break even, after each step that may move it; a step not
// taken leaves the goal of the step before.
struct goal_steps {
  amount after_tax;
  amount after_care_credit;
  amount after_elderly_credit;
  amount after_other_credits;
  amount after_self_employment_tax;
  amount after_spouse_self_employment_tax;
  amount after_credit_recapture;
  amount after_tips_tax;
  amount after_spouse_tips_tax;
  amount after_ira_additional_tax;
  amount after_added_taxes;
  amount after_tax_withheld;
  amount after_estimated_payments;
  amount after_excess_ss;
  amount after_spouse_excess_ss;
  amount goal_tax;  // the last: after the earned income credit
};

struct estimate {
  filing_result filing;
  income_result income;
  adjustment_result adjustments;
  itemized_result itemized;
  tax_result tax;
  credit_result credits;
  other_tax_result other_taxes;
  payment_result payments;
  goal_steps goal;
};

estimate estimate_of(const estimate_answers& answers);

}  // namespace morvane::rules
