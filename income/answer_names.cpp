/*
 * Keeps the list of answer names that gives a row of answers its column order, and finds a
 * question's prompt from its name. The names are written out by hand here, while the prompts come
 * from the question tables of each section, so a name has to be spelt alike in both places for the
 * lookup to succeed.
 */
#include "answer_names.h"

#include <vector>

#include "adjustment_questions.h"
#include "answers_row.h"
#include "credit_questions.h"
#include "filing_questions.h"
#include "income_questions.h"
#include "itemized_questions.h"
#include "other_tax_questions.h"
#include "payment_questions.h"

namespace morvane::income {

// Position carries meaning: the record's header and its rows both follow this order, so moving,
// adding or renaming an entry makes files written earlier fail the header check. Keep answer_count
// in step: too many names do not compile, but too few do, and leave empty names at the end.
constexpr std::array<std::string_view, answer_count> interview_answer_names{
    // filing
    "filing_status", "taxpayer_65_or_older", "spouse_65_or_older", "taxpayer_blind", "spouse_blind",
    "dependents", "pension_covered",
    // income
    "wages", "interest_income", "dividend_income", "state_refunds", "has_other_income",
    "alimony_received", "business_income", "capital_gain", "capital_gain_distributions",
    "other_gains", "pension_ira_distributions", "other_pensions", "rents_royalties", "farm_income",
    "unemployment_comp", "social_security_benefits", "other_income",
    // adjustments
    "keogh", "savings_penalty", "alimony_paid", "plans_ira", "separate_iras", "spousal_ira",
    "ira_planned",
    // itemized deductions
    "itemizes", "medical_expenses", "state_local_income_taxes", "real_estate_taxes",
    "other_taxes_paid", "mortgage_interest", "other_interest", "contributions",
    "employee_business_expenses", "misc_expenses", "casualty_losses", "casualty_events",
    "moving_expenses",
    // credits
    "has_care_expenses", "care_dependents", "care_expenses", "has_elderly_credit", "elderly_credit",
    "has_other_credits", "other_credits",
    // other taxes
    "adds_self_employment_tax", "self_employment_earnings", "social_security_earnings",
    "spouse_self_employment_earnings", "spouse_social_security_earnings", "has_credit_recapture",
    "credit_recapture", "has_tips", "tips", "tips_other_income", "spouse_has_tips", "spouse_tips",
    "spouse_tips_other_income", "has_ira_penalty", "ira_subject_to_tax", "adds_other_taxes",
    "added_other_taxes",
    // payments
    "includes_payments", "has_tax_withheld", "tax_withheld", "has_estimated_payments",
    "estimated_payments", "has_excess_ss", "excess_ss_earnings", "spouse_has_excess_ss",
    "spouse_excess_ss_earnings", "dependent_child"};

std::span<const std::string_view> answer_names() {
  return interview_answer_names;
}

std::string_view answer_prompt(std::string_view name) {
  // All seven lists are built on each call before any name is compared.
  for (const auto& listed :
       {every_filing_question(), every_income_question(), every_adjustment_question(),
        every_itemized_question(), every_credit_question(), every_other_tax_question(),
        every_payment_question()}) {
    for (const question* asked : listed) {
      if (asked->name == name) return asked->prompt;
    }
  }
  // A name in no table gives an empty prompt rather than an error, so its line in
  // answer_names_text ends right after the tab.
  return {};
}

}  // namespace morvane::income
