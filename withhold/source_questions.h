// The questions that describe an income source: the first form of each, and the same-as-last
// form asked on every further estimate of a run.
#pragma once

#include <string_view>

#include "amount.h"
#include "made_question.h"
#include "question.h"

namespace morvane::withhold {

extern const question source_name_question;
extern const question marital_status_question;
made_question exemptions_question(std::string_view exemption_default);
extern const question pay_period_question;
extern const question total_pay_question;
extern const question additional_tax_question;
// Enter gives the empty answer, which stands for `max_periods`.
made_question period_count_question(amount max_periods);

extern const question same_source_question;
extern const question same_marital_status_question;
extern const question same_exemptions_question;
extern const question same_pay_period_question;
extern const question same_total_pay_question;
extern const question same_additional_tax_question;
extern const question same_period_count_question;

// The additional-tax questions with the line that tells the extra meeting the goal on a row of
// their help, the rest of it reworded around the line; the line must outlive the question.
made_question additional_tax_question_with(std::string_view goal_line);
made_question same_additional_tax_question_with(std::string_view goal_line);

}  // namespace morvane::withhold
