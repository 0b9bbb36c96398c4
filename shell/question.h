// Asking one question: the prompt with its default, help on "?", the check of a numbered choice,
// and the clearing of what the question showed.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "amount.h"
#include "console.h"
#include "layout.h"

namespace morvane {

inline constexpr std::array<std::string_view, 5> yes_answers{"Yes", "yes", "YES", "y", "Y"};
inline constexpr std::array<std::string_view, 5> no_answers{"No", "no", "NO", "n", "N"};

bool is_yes_answer(std::string_view answer);
bool is_no_answer(std::string_view answer);

// Where the pause that ends a help paragraph stands.
enum class pause_place {
  last_text_row,      // on the paragraph's last row, at column 53
  alone_on_last_row,  // at column 53 of the last row, below the text
  after_text,         // directly after the text of the last row
};

// The tables of questions are constant data: their texts and lists point at constant arrays
// beside them, so that no table is built when a program starts.

// The paragraph shown on "?", one line a row from column 4. It owns its rows from `first_row` to
// `last_row` in full, columns 4 to 78, so nothing under it shows beside a short line.
struct help_paragraph {
  int first_row = 14;
  int last_row = 14;
  pause_place pause = pause_place::last_text_row;
  // Its lines separated by '\n' (see text_lines); empty: "?" is an answer like any other.
  std::string_view text = {};
};

// Whether a number equal to a limit of the range is accepted.
enum class limit { included, excluded };

// What a checked answer must be.
enum class answer_kind {
  number,           // a number inside the range
  whole_number,     // a number inside the range without a fraction
  number_or_empty,  // a number inside the range, or the empty answer taken as it is
  yes_or_no,        // one of the yes and no spellings; the range does not apply
};

// A pause after the refusal whose line is itself an answer: a line the check accepts is taken;
// any other clears the rows the question clears after an answer, and the question is asked again.
struct refusal_pause {
  int row;
  int column;
};

// Answers the check does not accept are refused with a message and, as a rule, the bell.
struct answer_check {
  answer_kind kind = answer_kind::number;
  double lowest = 1;
  limit lowest_limit = limit::included;
  double highest = 1;
  limit highest_limit = limit::included;
  std::span<const placed_text> refusal = {};
  bool refusal_beeps = true;
  std::optional<refusal_pause> pause = {};
  bool accepts(double value) const;
  bool accepts_answer(std::string_view answer) const;
};

// One question as a constant table entry. Its members stand in an order that leaves little
// padding between them: the tables of all six programs are relocated at every start.
struct question {
  // What the answer is ("wages", "spouse_tips"), by which an answer feed gives it; empty for a
  // question no feed answers.
  std::string_view name = {};
  std::string_view prompt;
  int prompt_column = 1;
  int answer_column = 1;
  // Stands for an empty answer ("0", "1", "Y", "N"); empty: the empty answer stays empty.
  std::string_view default_answer = {};
  // After an accepted answer: the question row is cleared from here through column 78.
  int clear_column = 1;
  // The row of the prompt's last line and of the answer.
  int row = question_row;
  help_paragraph help = {};
  // The first line of a prompt of two lines, on the row above, from the prompt's column.
  std::string_view first_line = {};
  // The choices shown below the question row from `list_row`, one a row, at `list_column`.
  std::span<const std::string_view> list = {};
  int list_row = 14;
  int list_column = 10;
  // None: every answer is taken. A constant beside the question's own.
  const answer_check* check = nullptr;
  // Further rows cleared after an accepted answer (the list, the message rows, row 12 above a
  // question asked on row 13).
  std::span<const span> clear_after = {};
  bool prompt_again_after_help = false;
  bool prompt_again_after_refusal = false;
  // After an accepted answer nothing is cleared: the prompt and the answer stay shown.
  bool answer_stays_shown = false;
};

// The answers of a run given in place of the keyboard: a console that is also an answer feed
// gives question_step each question's answer, and an answer the check refuses ends the run.
class answer_feed {
 public:
  // The text typed at `asked`.
  virtual std::string_view answer_to(const question& asked) = 0;
  // `asked` refused the feed's answer: the feed ends the run with an exception of its own.
  [[noreturn]] virtual void refused(const question& asked) = 0;

 protected:
  ~answer_feed() = default;
};

// Told each named question's accepted answer as typed, before a default stands for an empty
// one: a console that is also an answer recorder keeps the answers of the run.
class answer_recorder {
 public:
  virtual void took(const question& asked, std::string_view typed) = 0;

 protected:
  ~answer_recorder() = default;
};

// What a question shows again after its help, where the paragraph covered it.
using help_redraw = std::function<void(console&)>;

// Shows the paragraph with its pause, then blanks its rows.
void show_help_paragraph(console& screen, const help_paragraph& help);

// Asks until an answer is accepted, and returns it with the default standing for an empty one;
// a line typed at the pause of a refusal and accepted there is returned as it is. On a console
// that is an answer_feed the answer is the feed's, and nothing is read; on one that is an
// answer_recorder the accepted answer is recorded as typed.
std::string question_step(console& screen, const question& asked,
                          const help_redraw& after_help = {});

// The value of an amount or count answer, as typed and as the programs hold it.
double answer_value(std::string_view answer);
amount amount_answer(std::string_view answer);

}  // namespace morvane
