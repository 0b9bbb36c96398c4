// The questions of the payments section: the payments selection, withholding, estimated
// payments, excess social security of the taxpayer and the spouse, and the child question of the
// earned income credit.
#pragma once

#include <vector>

#include <array>
#include <string_view>

#include "question.h"

namespace morvane::income {

// Whether the payments are asked about at all; only a spelling of yes or of no answers it, and
// there is no help.
extern const question payments_selection_question;

extern const question withholding_question;
// Asked on two rows.
extern const question withholding_amount_question;
extern const question estimated_payments_question;
extern const question estimated_payments_amount_question;

// The excess social security of one person: the gate, and the earnings subject to it.
struct excess_ss_questions {
  question gate;
  question earnings;
};

extern const excess_ss_questions taxpayer_excess_ss_questions;
extern const excess_ss_questions spouse_excess_ss_questions;

// Asked on row 13, below the message that the income qualifies.
extern const question dependent_child_question;

// Every question of this file, for the checks that walk the tables: kept beside the questions.
std::vector<const question*> every_payment_question();

}  // namespace morvane::income
