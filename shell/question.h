// Asking one question: the prompt with its default, help on "?", the check of a numbered choice,
// and the clearing of what the question showed.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console.h"
#include "layout.h"

namespace morvane {

inline constexpr std::array<std::string_view, 5> yes_answers{"Yes", "yes", "YES", "y", "Y"};
inline constexpr std::array<std::string_view, 5> no_answers{"No", "no", "NO", "n", "N"};

bool is_yes_answer(std::string_view answer);
bool is_no_answer(std::string_view answer);

// The paragraph shown on "?", one text a row from column 4, ending with the pause.
struct help_paragraph {
  std::vector<std::string> lines;  // none: "?" is an answer like any other
  int first_row = 14;
  int pause_row = 0;  // 0: on the last text row
  // The pause follows the last text directly instead of standing at column 53.
  bool pause_after_text = false;
};

// Answers whose number lies outside a range are refused with a message and the bell.
struct answer_check {
  double lowest = 1;
  double highest = 1;
  bool lowest_allowed = true;  // false: the number must lie above `lowest`
  bool highest_allowed = true;
  std::vector<placed_text> refusal;
  // A number with a fraction is refused like one out of range.
  bool whole_numbers_only = false;
  // An empty answer is taken as it is, without the check and without the default.
  bool empty_answer_passes = false;
  // Only the yes and no spellings are taken; the range does not apply.
  bool yes_or_no_only = false;
  bool refusal_beeps = true;
  bool accepts(double value) const;
  bool accepts_answer(std::string_view answer) const;
};

struct question {
  int row = question_row;
  int prompt_column = 1;
  std::string prompt;
  int answer_column = 1;
  // Stands for an empty answer ("0", "1", "Y", "N"); empty: the empty answer stays empty.
  std::string default_answer;
  help_paragraph help;
  // The choices shown below the question row from `list_row`, one a row, at `list_column`.
  std::vector<std::string> list;
  int list_row = 14;
  int list_column = 10;
  std::optional<answer_check> check;
  bool show_prompt_again_after_help = false;
  bool show_prompt_again_after_refusal = false;
  // Shows again what the help paragraph may have covered.
  std::function<void(console&)> after_help;
  // After an accepted answer: the question row is cleared from here through column 78.
  int clear_column = 1;
  // Further rows cleared after an accepted answer (the list, the message rows).
  std::vector<span> clear_after;
};

// Shows the paragraph with its pause, then blanks its rows.
void show_help_paragraph(console& screen, const help_paragraph& help);

// Asks until an answer is accepted, and returns it with the default standing for an empty one.
std::string question_step(console& screen, const question& asked);

// The value of an amount or count answer.
double answer_value(std::string_view answer);

}  // namespace morvane
