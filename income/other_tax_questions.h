// The questions of the other taxes section: self-employment tax of the taxpayer and the spouse,
// the recapture, the social security tax on unreported tips of both, the IRA penalty and the
// other taxes.
#pragma once

#include "question_entry.h"

namespace morvane::income {

// Asked on two rows, and only when business, rents and farm income come to more than 400.
extern const question_entry self_employment_question;

// The earnings subject to self-employment tax, and the wages already taxed for social security.
struct self_employment_questions {
  question_entry earnings;
  question_entry wages;
};

extern const self_employment_questions taxpayer_self_employment_questions;
extern const self_employment_questions spouse_self_employment_questions;

extern const question_entry recapture_question;
// A spelling of no typed here adds nothing.
extern const question_entry recapture_amount_question;

struct tips_questions {
  question_entry gate;
  question_entry tips;
  question_entry other_income;  // already subject to social security
};

extern const tips_questions taxpayer_tips_questions;
extern const tips_questions spouse_tips_questions;

extern const question_entry ira_penalty_question;
extern const question_entry ira_penalty_amount_question;
extern const question_entry added_taxes_question;
extern const question_entry added_taxes_amount_question;

}  // namespace morvane::income
