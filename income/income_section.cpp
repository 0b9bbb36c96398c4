/*
 * Asks the income items one by one, stores each amount in the estimate and keeps the total income
 * on the summary panel up to date. The tables supply the questions, and the rules functions decide
 * how an amount counts. The total is carried forward from its value on entry and is not reset
 * here, so the caller must pass an estimate whose total is ready to be added to.
 */
#include "income_section.h"

#include <string>

#include "income_questions.h"
#include "layout.h"
#include "section_banner.h"
#include "summary_panel.h"
#include "total_income.h"

namespace morvane::income {

namespace {

void limit_capital_loss(console& screen, income_items& income) {
  const rules::capital_gain_counted counted =
      rules::capital_gain_within_loss_limit(income.capital_gain);
  if (!counted.limited) return;
  // Six lines use rows 14 to 19; the clearing below runs to 21 so that it also removes the pause.
  for (std::size_t line = 0; line < capital_loss_note.size(); ++line) {
    screen.show_at(14 + static_cast<int>(line), help_column, capital_loss_note[line]);
  }
  standalone_pause(screen, 21, help_pause_column);
  income.capital_gain = counted.capital_gain;
  for (int row = 14; row <= 21; ++row) clear_span(screen, {row, help_column, 75, row == 21});
}

void announce_social_security_adjustment(console& screen) {
  screen.show_at(question_row, 6,
                 "You may have no Taxable Social Security Benefits.  After a few more ");
  screen.show_at(13, 6, "questions an income adjustment will be made.  ");
  // Continues at the cursor, right after the two spaces that end the text on row 13.
  screen.show(continue_prompt);
  screen.read_line();
  clear_span(screen, {question_row, 6, 73});
  clear_span(screen, {13, 6, 73, true});
}

void ask_income_item(console& screen, const income_question& asked, income_items& income) {
  const std::string answer = question_step(screen, asked.asked);
  income.*asked.item = amount_answer(answer);
  // Must come before the total is updated, which reads the field again: a loss of 5000 then counts
  // as 3000.
  if (asked.item == &income_items::capital_gain) limit_capital_loss(screen, income);
  const bool benefits = asked.item == &income_items::social_security_benefits;
  // Benefits count by half for now, so 12000 adds 6000, while the field keeps the full amount.
  income.total_income =
      benefits ? rules::total_income_with_benefits(income.total_income, income.*asked.item)
               : rules::total_income_with(income.total_income, income.*asked.item);
  show_panel_amount(screen, panel_row::total_income, income.total_income);
  if (benefits && income.social_security_benefits != 0) announce_social_security_adjustment(screen);
}

}  // namespace

void ask_income_section(console& screen, estimate_values& estimate) {
  income_items& income = estimate.income;
  section_banner(screen, {"Preparing to accept Income Information.", 21, 20, 27});
  show_panel_marker(screen, panel_row::total_income, asking_marker);
  for (const income_question& asked : common_income_questions) {
    ask_income_item(screen, asked, income);
  }
  if (!is_yes_answer(question_step(screen, other_income_gate))) return;
  for (const income_question& asked : other_income_questions) {
    ask_income_item(screen, asked, income);
  }
}

}  // namespace morvane::income
