// The questions of the credits section: the child and dependent care credit, the elderly and
// disabled credit and the other credits.
#pragma once

#include <vector>

#include "question.h"

namespace morvane::income {

extern const question care_question;
extern const question care_dependents_question;
extern const question care_expenses_question;
extern const question elderly_question;
extern const question elderly_amount_question;
extern const question other_credits_question;
extern const question other_credits_amount_question;

// Every question of this file, for the checks that walk the tables: kept beside the questions.
std::vector<const question*> every_credit_question();

}  // namespace morvane::income
