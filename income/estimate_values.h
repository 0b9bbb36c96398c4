// The values of MVINCOME: one estimate's values, zeroed at the start of every estimate run, and
// the few values that live for the whole run of the program.
#pragma once

#include <string>

#include "amount.h"

namespace morvane::income {

struct filing_values {
  amount filing_status = 0;  // 1 single ... 5 qualifying widow(er), as typed
  amount special_allowance_1 = 0;
  amount special_allowance_2 = 0;
  amount special_allowance_3 = 0;
  amount special_allowance_4 = 0;
  amount special_allowance_total = 0;
  amount dependents = 0;  // exemptions claimed, taxpayer included, as typed
  amount pension_covered = 0;
  amount standard_base = 0;
  amount standard_extra = 0;
  amount standard_deduction = 0;
  amount exemptions_total = 0;
};

struct income_items {
  amount wages = 0;
  amount interest_income = 0;
  amount dividend_income = 0;
  amount state_refunds = 0;
  amount alimony_received = 0;
  amount business_income = 0;
  amount capital_gain = 0;
  amount capital_gain_distributions = 0;
  amount other_gains = 0;
  amount pension_ira_distributions = 0;
  amount other_pensions = 0;
  amount rents_royalties = 0;
  amount farm_income = 0;
  amount unemployment_comp = 0;
  amount social_security_benefits = 0;  // the whole amount received
  amount other_income = 0;
  amount total_income = 0;
};

struct adjustment_values {
  amount keogh = 0;
  amount savings_penalty = 0;
  amount alimony_paid = 0;
  amount ira_income = 0;
  amount ira_table_row = 0;  // 1 one IRA, 2 IRA with spousal IRA, 3 two IRAs
  amount ira_maximum = 0;
  std::string separate_iras_answer;
  std::string spousal_ira_answer;
  amount ira_planned = 0;
  amount ira_deduction = 0;
  amount adjustments_total = 0;
  amount adjusted_gross_income = 0;
  amount limit_2_percent = 0;
  amount limit_7_5_percent = 0;
  amount limit_10_percent = 0;
  amount ss_base_amount = 0;
  amount ss_other_income = 0;
  amount ss_half = 0;
  amount ss_half_excess = 0;
  amount taxable_social_security = 0;
};

struct itemized_values {
  amount medical_expenses = 0;
  amount medical_allowed = 0;
  amount state_local_income_taxes = 0;
  amount real_estate_taxes = 0;
  amount other_taxes = 0;
  amount taxes_total = 0;
  amount mortgage_interest = 0;
  amount other_interest = 0;
  amount other_interest_allowed = 0;
  amount other_interest_disallowed = 0;
  amount interest_total = 0;
  amount interest_allowed = 0;
  amount contributions = 0;
  amount employee_business_expenses = 0;
  amount misc_expenses = 0;
  amount misc_combined = 0;
  amount misc_allowed = 0;
  amount casualty_losses = 0;
  amount casualty_count = 0;
  amount casualty_reduction = 0;
  amount casualty_after_floor = 0;
  amount casualty_allowed = 0;
  amount moving_expenses = 0;
  amount itemized_expense_total = 0;
  amount itemized_total = 0;  // stays 0 when the user does not itemize
  amount deduction_used = 0;  // the larger of itemized_total and the standard deduction
};

struct tax_values {
  amount taxable_income = 0;
  amount schedule_row = 0;
  amount tax = 0;
  amount net_gains = 0;
  amount income_less_gains = 0;
  amount tax_on_rest = 0;
};

struct credit_values {
  amount care_dependents = 0;
  amount care_expenses = 0;
  amount care_expense_limit = 0;
  amount care_credit = 0;
  amount elderly_credit = 0;
  amount other_credits = 0;
};

struct other_tax_values {
  amount se_earnings = 0;
  amount spouse_se_earnings = 0;
  amount se_ss_wages = 0;
  amount spouse_ss_wages = 0;
  amount se_base_left = 0;
  amount spouse_se_base_left = 0;
  amount se_tax = 0;
  amount spouse_se_tax = 0;
  amount credit_recapture = 0;
  amount unreported_tips = 0;
  amount spouse_unreported_tips = 0;
  amount tips_other_ss_income = 0;
  amount spouse_tips_other_ss_income = 0;
  amount tips_base_left = 0;
  amount spouse_tips_base_left = 0;
  amount tips_ss_tax = 0;
  amount spouse_tips_ss_tax = 0;
  amount ira_additional_tax = 0;
  amount added_other_taxes = 0;
};

struct payment_values {
  amount tax_withheld = 0;
  amount estimated_payments = 0;
  amount excess_ss = 0;
  amount spouse_excess_ss = 0;
  amount earned_income = 0;
  amount earned_income_credit = 0;
};

// Everything one estimate run works out; a new run starts from a default-constructed one.
struct estimate_values {
  filing_values filing;
  income_items income;
  adjustment_values adjustments;
  itemized_values itemized;
  tax_values tax;
  credit_values credits;
  other_tax_values other_taxes;
  payment_values payments;
  amount goal_tax = 0;  // the tax still needed to break even
};

struct income_program_values {
  estimate_values estimate;
  // The rate of the last care credit worked out since the program started; no run zeroes it.
  amount care_credit_rate = 0;
};

}  // namespace morvane::income
