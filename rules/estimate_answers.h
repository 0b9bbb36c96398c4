// The answers of one income tax estimate, each as the interview takes it from what was typed,
// and which of them were asked. An estimate is worked out from this value alone, so it can be
// filled by the interview or from anywhere else.
#pragma once

#include <optional>

#include "amount.h"
#include "ira_deduction.h"

namespace morvane::rules {

struct filing_answers {
  // As typed: a fractional answer is accepted, is none of the five statuses and still picks a
  // rate schedule.
  amount filing_status = 0;
  bool taxpayer_65_or_older = false;
  bool taxpayer_blind = false;
  bool spouse_65_or_older = false;  // counts on a joint return only
  bool spouse_blind = false;        // counts on a joint return only
  amount dependents = 0;            // exemptions claimed, taxpayer included, as typed
  bool pension_covered = false;
};

struct income_answers {
  amount wages = 0;
  amount interest_income = 0;
  amount dividend_income = 0;
  amount state_refunds = 0;
  bool other_sources = false;  // the twelve items below count only when there are other sources
  amount alimony_received = 0;
  amount business_income = 0;
  amount capital_gain = 0;  // as typed; a loss counts only down to its limit
  amount capital_gain_distributions = 0;
  amount other_gains = 0;
  amount pension_ira_distributions = 0;
  amount other_pensions = 0;
  amount rents_royalties = 0;
  amount farm_income = 0;
  amount unemployment_comp = 0;
  amount social_security_benefits = 0;  // the whole amount received
  amount other_income = 0;
};

struct ira_answers {
  couple_iras iras = couple_iras::two_iras;  // counts on a joint return only
  amount planned = 0;
};

struct adjustment_answers {
  amount keogh = 0;
  amount savings_penalty = 0;
  amount alimony_paid = 0;
  std::optional<ira_answers> ira;  // none: no IRA contributions
};

struct itemized_answers {
  amount medical_expenses = 0;
  amount state_local_income_taxes = 0;
  amount real_estate_taxes = 0;
  amount other_taxes = 0;
  amount mortgage_interest = 0;
  amount other_interest = 0;
  amount contributions = 0;
  amount employee_business_expenses = 0;
  amount misc_expenses = 0;
  amount casualty_losses = 0;
  amount casualty_events = 0;  // asked only when there are casualty losses, as typed
  amount moving_expenses = 0;
};

struct care_answers {
  amount dependents = 0;  // as typed
  amount expenses = 0;
};

struct credit_answers {
  std::optional<care_answers> care;
  std::optional<amount> elderly_credit;
  std::optional<amount> other_credits;
};

struct self_employment_answers {
  amount earnings = 0;
  amount social_security_wages = 0;  // asked only when the earnings count as an amount
};

struct tips_answers {
  amount unreported_tips = 0;
  amount other_social_security_income = 0;  // asked only when the tips count as an amount
};

struct other_tax_answers {
  bool self_employed = false;  // asked only when the income may bring self-employment tax
  self_employment_answers self_employment;
  self_employment_answers spouse_self_employment;  // counts on a joint return only
  std::optional<amount> credit_recapture;
  std::optional<tips_answers> tips;
  std::optional<tips_answers> spouse_tips;          // counts on a joint return only
  std::optional<double> ira_amount_subject_to_tax;  // the number as typed
  std::optional<amount> added_other_taxes;
};

struct payment_answers {
  std::optional<amount> tax_withheld;
  std::optional<amount> estimated_payments;
  // The earnings subject to social security of one person's several jobs, as typed.
  std::optional<double> excess_ss_earnings;
  std::optional<double> spouse_excess_ss_earnings;  // counts on a joint return only
  bool dependent_child = false;  // asked only when the earned income credit may be had
};

struct estimate_answers {
  filing_answers filing;
  income_answers income;
  adjustment_answers adjustments;
  std::optional<itemized_answers> itemized;  // none: the user does not itemize
  credit_answers credits;
  other_tax_answers other_taxes;
  payment_answers payments;
};

}  // namespace morvane::rules
