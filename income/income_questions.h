// The income questions, in the order of the form's lines: four common items, the gate, and the
// twelve more specialised items the gate lets through.
#pragma once

#include <vector>

#include <array>
#include <string_view>

#include "estimate_answers.h"
#include "question.h"

namespace morvane::income {

struct income_question {
  question asked;
  amount rules::income_answers::*item;
};

extern const std::array<income_question, 4> common_income_questions;
extern const question other_income_gate;
extern const std::array<income_question, 12> other_income_questions;

// Shown from row 14 when a net capital loss is limited; the pause stands alone on row 21.
extern const std::array<std::string_view, 6> capital_loss_note;

// Every question of this file, for the checks that walk the tables: kept beside the questions.
std::vector<const question*> every_income_question();

}  // namespace morvane::income
