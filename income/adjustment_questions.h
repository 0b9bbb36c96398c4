// The questions of the adjustments section: three adjustments, the IRA gate, the married
// couples' IRA questions and the planned contribution.
#pragma once

#include <vector>

#include <array>
#include <string_view>

#include "estimate_answers.h"
#include "question.h"

namespace morvane::income {

struct adjustment_question {
  question asked;
  amount rules::adjustment_answers::*item;
};

extern const std::array<adjustment_question, 3> adjustment_questions;
extern const question ira_gate;
// Asked on a joint return; the answer follows the prompt directly and "?" has no help.
extern const question separate_iras_question;
extern const question spousal_ira_question;

// Its note is shown below it; the prompt and the answer stay until the pause that follows
// adjusted gross income, and "?" has no help.
extern const question planned_ira_question;

// Every question of this file, for the checks that walk the tables: kept beside the questions.
std::vector<const question*> every_adjustment_question();

}  // namespace morvane::income
