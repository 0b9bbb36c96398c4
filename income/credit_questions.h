// The questions of the credits section: the child and dependent care credit, the elderly and
// disabled credit and the other credits.
#pragma once

#include "question.h"

namespace morvane::income {

extern const question care_question;
extern const question care_dependents_question;
extern const question care_expenses_question;
extern const question elderly_question;
extern const question elderly_amount_question;
extern const question other_credits_question;
extern const question other_credits_amount_question;

}  // namespace morvane::income
