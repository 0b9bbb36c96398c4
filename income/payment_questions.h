// The questions of the payments section: the payments selection, withholding, estimated
// payments, excess social security of the taxpayer and the spouse, and the child question of the
// earned income credit.
#pragma once

#include <array>
#include <string_view>

#include "question_entry.h"

namespace morvane::income {

// Only a spelling of yes or of no answers it; there is no help.
inline constexpr std::string_view payments_selection_prompt =
    "Do you wish to include any of these payments into the estimate? (Y/N):";
extern const std::array<std::string_view, 5> payments_list;
inline constexpr std::string_view payments_selection_refusal =
    "No help here - answer either Yes or No.";

extern const question_entry withholding_question;
// Asked on two rows.
extern const question_entry withholding_amount_question;
extern const question_entry estimated_payments_question;
extern const question_entry estimated_payments_amount_question;

// The excess social security of one person: the gate, and the earnings subject to it.
struct excess_ss_questions {
  question_entry gate;
  question_entry earnings;
};

extern const excess_ss_questions taxpayer_excess_ss_questions;
extern const excess_ss_questions spouse_excess_ss_questions;

// Asked on row 13, below the message that the income qualifies.
extern const question_entry dependent_child_question;

}  // namespace morvane::income
