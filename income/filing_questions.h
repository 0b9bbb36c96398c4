// The questions of the filing section: filing status, age and blindness, dependents and the
// company pension plan.
#pragma once

#include <vector>

#include <array>

#include "estimate_answers.h"
#include "question.h"

namespace morvane::income {

extern const question filing_status_question;

// Which answers to an age or blindness question count as yes.
enum class yes_rule {
  spelled_yes,     // only the spellings of yes
  not_spelled_no,  // every answer but the empty one and the spellings of no
};

struct allowance_question {
  question asked;
  yes_rule counts_as_yes;
  bool rules::filing_answers::*answer;  // yes when the answer counts as yes
};

// Asked on a joint return: age and blindness of both spouses.
extern const std::array<allowance_question, 4> joint_allowance_questions;
// Asked on every other return: the taxpayer's age and blindness.
extern const std::array<allowance_question, 2> other_allowance_questions;

// The dependents question; its help differs on a joint return.
extern const question joint_dependents_question;
extern const question other_dependents_question;

// The pension question for a married couple, and for everyone else.
extern const question couple_pension_question;
extern const question pension_question;

// Every question of this file, for the checks that walk the tables: kept beside the questions.
std::vector<const question*> every_filing_question();

}  // namespace morvane::income
