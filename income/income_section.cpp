/*
 * Asks the income items one at a time and keeps the total income on the summary panel current. An
 * answer is stored in the caller's answers first, then the whole estimate is worked out again from
 * them, so the panel and the notes follow the calculated result and not the typed figure.
 * Declining the gate ends the section early.
 */
#include "income_section.h"

#include <string>

#include "estimate.h"
#include "income_questions.h"
#include "layout.h"
#include "questions_reached.h"
#include "section_banner.h"
#include "summary_panel.h"

namespace morvane::income {

namespace {

void show_capital_loss_note(console& screen) {
  for (std::size_t line = 0; line < capital_loss_note.size(); ++line) {
    screen.show_at(14 + static_cast<int>(line), help_column, capital_loss_note[line]);
  }
  standalone_pause(screen, 21, help_pause_column);
  // The six note lines fill rows 14 to 19 and the pause row 21; row 20 lies between and is cleared
  // with them.
  for (int row = 14; row <= 21; ++row) clear_span(screen, {row, help_column, 75, row == 21});
}

void announce_social_security_adjustment(console& screen) {
  screen.show_at(question_row, 6,
                 "You may have no Taxable Social Security Benefits.  After a few more ");
  screen.show_at(13, 6, "questions an income adjustment will be made.  ");
  screen.show(continue_prompt);
  screen.read_line();
  clear_span(screen, {question_row, 6, 73});
  clear_span(screen, {13, 6, 73, true});
}

void ask_income_item(console& screen, const income_question& asked,
                     rules::estimate_answers& answers) {
  answers.income.*asked.item = amount_answer(question_step(screen, asked.asked));
  const rules::income_result found = rules::estimate_of(answers).income;
  // The estimate is worked out after each item, so without the test on the item the note would
  // come back after later answers while the loss stays limited.
  if (asked.item == &rules::income_answers::capital_gain && found.capital_loss_limited) {
    show_capital_loss_note(screen);
  }
  show_panel_amount(screen, panel_row::total_income, found.total_income);
  if (asked.item == &rules::income_answers::social_security_benefits &&
      rules::benefits_taxed(found.items.social_security_benefits)) {
    announce_social_security_adjustment(screen);
  }
}

}  // namespace

void ask_income_section(console& screen, rules::estimate_answers& answers) {
  section_banner(screen, {"Preparing to accept Income Information.", 21, 20, 27});
  show_panel_marker(screen, panel_row::total_income, asking_marker);
  for (const income_question& asked : common_income_questions) {
    ask_income_item(screen, asked, answers);
  }
  answers.income.other_sources = is_yes_answer(question_step(screen, other_income_gate));
  // The twelve further items are not reset here; they keep the values the caller passed in.
  if (!answers.income.other_sources) return;
  for (const income_question& asked : other_income_questions) {
    ask_income_item(screen, asked, answers);
  }
}

}  // namespace morvane::income
