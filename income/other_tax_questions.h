// The questions of the other taxes section: self-employment tax of the taxpayer and the spouse,
// the recapture, the social security tax on unreported tips of both, the IRA penalty and the
// other taxes.
#pragma once

#include <vector>

#include "question.h"

namespace morvane::income {

// Asked on two rows, and only when business, rents and farm income come to more than 400.
extern const question self_employment_question;

// The earnings subject to self-employment tax, and the wages already taxed for social security.
struct self_employment_questions {
  question earnings;
  question wages;
};

extern const self_employment_questions taxpayer_self_employment_questions;
extern const self_employment_questions spouse_self_employment_questions;

extern const question recapture_question;
// A spelling of no typed here adds nothing.
extern const question recapture_amount_question;

struct tips_questions {
  question gate;
  question tips;
  question other_income;  // already subject to social security
};

extern const tips_questions taxpayer_tips_questions;
extern const tips_questions spouse_tips_questions;

extern const question ira_penalty_question;
extern const question ira_penalty_amount_question;
extern const question added_taxes_question;
extern const question added_taxes_amount_question;

// Every question of this file, for the checks that walk the tables: kept beside the questions.
std::vector<const question*> every_other_tax_question();

}  // namespace morvane::income
