// A question as one row of a question table, and the one routine that turns such a row into the
// question that question_step asks.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "amount.h"
#include "console.h"
#include "layout.h"
#include "question.h"

namespace morvane::income {

enum class pause_place {
  last_text_row,      // on the paragraph's last row, at column 53
  alone_on_last_row,  // at column 53 of the last help row, below the text
  after_text,         // directly after the text of the last row
};

struct help_text {
  int first_row = 14;
  int last_row = 14;
  pause_place pause = pause_place::last_text_row;
  std::vector<std::string_view> lines;
};

struct question_entry {
  std::string_view prompt;
  int prompt_column = 1;
  int answer_column = 1;
  std::string_view default_answer = {};  // stands for an empty answer
  // After the answer, row 12 is cleared from here through column 78.
  int clear_column = 1;
  help_text help = {};
  // The row of the prompt's last line and of the answer. A question asked below row 12 clears
  // row 12 with its own row, from the same column.
  int row = question_row;
  // The first line of a prompt of two lines, on the row above, from the prompt's column.
  std::string_view first_line = {};
  bool prompt_again_after_help = false;
};

// The question as MVINCOME asks it: on its row, its help from column 4 of its help rows.
question build_question(const question_entry& entry);

// Asks the question and returns the answer, the default standing for an empty one.
std::string ask(console& screen, const question_entry& entry);

// The answer to an amount or count question, in single precision.
amount amount_answer(std::string_view answer);

}  // namespace morvane::income
