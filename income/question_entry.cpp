/*
 * Makes an owned question from a table row and asks it, and turns answer text into a number. The
 * row holds only views, so prompt and default answer are copied into strings.
 */
#include "question_entry.h"

#include "layout.h"

namespace morvane::income {

question build_question(const question_entry& entry) {
  question asked;
  asked.row = entry.row;
  asked.prompt_column = entry.prompt_column;
  asked.prompt = std::string(entry.prompt);
  asked.answer_column = entry.answer_column;
  asked.default_answer = std::string(entry.default_answer);
  asked.help.lines.assign(entry.help.lines.begin(), entry.help.lines.end());
  asked.help.first_row = entry.help.first_row;
  if (entry.help.pause == pause_place::alone_on_last_row)
    asked.help.pause_row = entry.help.last_row;
  asked.help.pause_after_text = entry.help.pause == pause_place::after_text;
  asked.clear_column = entry.clear_column;
  asked.show_prompt_again_after_help = entry.prompt_again_after_help;
  // With the question on row 14 and clear column 10, this adds row 12 from column 10, width 79 -
  // 10 = 69, ending at column 78.
  if (entry.row > question_row) {
    asked.clear_after.push_back({question_row, entry.clear_column, 79 - entry.clear_column, true});
  }
  return asked;
}

std::string ask(console& screen, const question_entry& entry) {
  // question_step gets just the prompt's last line, so the first is drawn here beforehand.
  if (!entry.first_line.empty()) {
    screen.show_at(entry.row - 1, entry.prompt_column, entry.first_line);
  }
  return question_step(screen, build_question(entry));
}

amount amount_answer(std::string_view answer) {
  return static_cast<amount>(answer_value(answer));
}

}  // namespace morvane::income
