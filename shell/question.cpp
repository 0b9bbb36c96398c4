/*
 * Runs a question from prompt to accepted answer. question_step loops: it takes a line from the
 * keyboard or a feed, shows help on "?", puts the default in place of an empty answer, and has the
 * check judge the result. A refusal either sends the loop round again or yields an answer typed at
 * its pause. The screen rows are shared by prompt, list, help and messages, so the order of
 * showing and clearing matters throughout.
 */
#include "question.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "number.h"
#include "text_lines.h"

namespace morvane {

bool is_yes_answer(std::string_view answer) {
  return std::find(yes_answers.begin(), yes_answers.end(), answer) != yes_answers.end();
}

bool is_no_answer(std::string_view answer) {
  return std::find(no_answers.begin(), no_answers.end(), answer) != no_answers.end();
}

// The comparisons are written so that a NaN fails both and is refused.
bool answer_check::accepts(double value) const {
  const bool above_lowest = lowest_limit == limit::included ? value >= lowest : value > lowest;
  const bool below_highest = highest_limit == limit::included ? value <= highest : value < highest;
  const bool whole = kind != answer_kind::whole_number || value == std::floor(value);
  return above_lowest && below_highest && whole;
}

bool answer_check::accepts_answer(std::string_view answer) const {
  // Decided before any conversion to a number, so the limits play no part for these answers.
  if (kind == answer_kind::yes_or_no) return is_yes_answer(answer) || is_no_answer(answer);
  return accepts(text_to_number(answer));
}

double answer_value(std::string_view answer) {
  return text_to_number(answer);
}

amount amount_answer(std::string_view answer) {
  return static_cast<amount>(answer_value(answer));
}

void show_help_paragraph(console& screen, const help_paragraph& help) {
  // Blanked first: whatever stood on these rows must not show beside a short line.
  for (int row = help.first_row; row <= help.last_row; ++row) {
    // 75 blanks from column 4 end at column 78, just inside the frame.
    clear_span(screen, {row, help_column, 75});
  }
  int row = help.first_row;
  // The text must not have more lines than the paragraph has rows: a line past last_row would be
  // shown but not blanked afterwards.
  for (std::string_view line : text_lines(help.text)) screen.show_at(row++, help_column, line);
  switch (help.pause) {
    case pause_place::last_text_row:
      // Works on the cursor's row, so it relies on the last line of text having just been shown.
      help_pause(screen);
      break;
    case pause_place::alone_on_last_row:
      standalone_pause(screen, help.last_row, help_pause_column);
      break;
    case pause_place::after_text:
      screen.show(continue_prompt);
      screen.read_line();
      break;
  }
  for (int cleared = help.first_row; cleared <= help.last_row; ++cleared) {
    // The last row gets its frame side back because the line read at the pause may have run over
    // column 79.
    clear_span(screen, {cleared, help_column, 75, cleared == help.last_row});
  }
}

namespace {

// Shows the refusal of an answer. Returns the line typed at the refusal's pause when the check
// accepts it; nothing when the question is to be asked again.
std::optional<std::string> refuse(console& screen, const question& asked) {
  const answer_check& check = *asked.check;
  for (const placed_text& message : check.refusal) {
    screen.show_at(message.row, message.column, message.text);
  }
  if (check.refusal_beeps) screen.beep();
  if (check.pause) {
    screen.show_at(check.pause->row, check.pause->column, continue_prompt);
    std::string line = screen.read_line();
    // The line is judged as typed: an empty one is not replaced by the question's default here.
    if (check.accepts_answer(line)) return line;
    clear_spans(screen, asked.clear_after);
  }
  // Blanks from the answer column on, so the prompt survives. Without a pause the message also
  // stays, until an accepted answer clears it through clear_after.
  clear_to_frame(screen, asked.row, asked.answer_column);
  if (asked.prompt_again_after_refusal) {
    screen.show_at(asked.row, asked.prompt_column, asked.prompt);
  }
  return std::nullopt;
}

}  // namespace

// Each pass of the loop ends in a return or in another reading at the answer column. The prompt
// and the list are shown once, before the loop, so whatever help or a refusal covers must be
// restored by after_help or the prompt_again flags.
std::string question_step(console& screen, const question& asked, const help_redraw& after_help) {
  answer_feed* const feed = dynamic_cast<answer_feed*>(&screen);
  answer_recorder* const recorder =
      asked.name.empty() ? nullptr : dynamic_cast<answer_recorder*>(&screen);
  if (!asked.first_line.empty()) {
    screen.show_at(asked.row - 1, asked.prompt_column, asked.first_line);
  }
  screen.show_at(asked.row, asked.prompt_column, asked.prompt);
  int list_row = asked.list_row;
  for (std::string_view entry : asked.list) screen.show_at(list_row++, asked.list_column, entry);
  for (;;) {
    screen.move_cursor(asked.row, asked.answer_column);
    std::string answer = feed ? std::string(feed->answer_to(asked)) : screen.read_line();
    if (answer == "?" && !asked.help.text.empty()) {
      show_help_paragraph(screen, asked.help);
      clear_to_frame(screen, asked.row, asked.answer_column);
      if (after_help) after_help(screen);
      if (asked.prompt_again_after_help) {
        screen.show_at(asked.row, asked.prompt_column, asked.prompt);
      }
      continue;
    }
    // An empty answer of this kind skips both the default and the check, and is returned empty.
    const bool unchecked =
        answer.empty() && asked.check && asked.check->kind == answer_kind::number_or_empty;
    // The text a row's cell would hold for this answer.
    std::string typed = recorder ? answer : std::string();
    // The default goes through the check too: a default of "0" is refused where 0 is an excluded
    // lowest.
    if (answer.empty() && !unchecked) answer = asked.default_answer;
    if (asked.check && !unchecked && !asked.check->accepts_answer(answer)) {
      // Does not return, so a run with a feed never reaches the pause in refuse, which would read
      // the keyboard.
      if (feed) feed->refused(asked);
      std::optional<std::string> taken_at_pause = refuse(screen, asked);
      if (!taken_at_pause) continue;
      answer = std::move(*taken_at_pause);
      // The recorder must get the line typed at the pause, not the refused one.
      typed = answer;
    }
    if (recorder) recorder->took(asked, typed);
    if (!asked.answer_stays_shown) {
      clear_to_frame(screen, asked.row, asked.clear_column);
      clear_spans(screen, asked.clear_after);
    }
    return answer;
  }
}

}  // namespace morvane
