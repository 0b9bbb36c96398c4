// The questions of the credits section: the child and dependent care credit, the elderly and
// disabled credit and the other credits.
#pragma once

#include "question_entry.h"

namespace morvane::income {

extern const question_entry care_question;
extern const question_entry care_dependents_question;
extern const question_entry care_expenses_question;
extern const question_entry elderly_question;
extern const question_entry elderly_amount_question;
extern const question_entry other_credits_question;
extern const question_entry other_credits_amount_question;

}  // namespace morvane::income
