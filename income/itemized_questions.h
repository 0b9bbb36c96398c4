// The questions of the itemized deductions: the gate, the eleven categories in the order of the
// table, and the number of casualty events.
#pragma once

#include <vector>

#include <array>

#include "question.h"

namespace morvane::income {

extern const question itemize_gate;

// What an itemized answer is.
enum class itemized_entry {
  medical,
  state_local_income_taxes,
  real_estate_taxes,
  other_taxes,
  mortgage_interest,
  other_interest,
  contributions,
  employee_business_expenses,
  misc_expenses,
  casualty_losses,
  moving_expenses,
};

struct itemized_question {
  question asked;
  itemized_entry entry;
  // After the help, the table's heading and its rows 16 to this one are shown again (15: only
  // the heading).
  int last_row_redrawn;
};

extern const std::array<itemized_question, 11> itemized_questions;
extern const itemized_question casualty_count_question;

// Every question of this file, for the checks that walk the tables: kept beside the questions.
std::vector<const question*> every_itemized_question();

}  // namespace morvane::income
