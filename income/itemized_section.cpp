/*
 * Asks whether to itemize and, on a yes, puts the itemized questions one after another while a
 * table below them fills with expense, reduction and allowable amount. Answers go straight into
 * the shared estimate_answers, and the figures shown come from a fresh rules::estimate_of over
 * them, so an answer has to be stored before its row is drawn. After the last answer the table is
 * cleared. On either path the summary panel then marks which deduction the estimate uses.
 */
#include "itemized_section.h"

#include <string>

#include "estimate.h"
#include "itemized_deductions.h"
#include "itemized_questions.h"
#include "layout.h"
#include "picture.h"
#include "questions_reached.h"
#include "section_banner.h"
#include "summary_panel.h"

namespace morvane::income {

namespace {

constexpr int table_column = 7;
constexpr int heading_row = 15;
constexpr int totals_row = 23;

constexpr std::string_view heading_picture =
    "   \\                \\      \\     \\    \\        \\     \\       \\";
// The amounts end at the same offsets as the headings: 34 for Expense, 48 for Reduced By and 62
// for Allowable. Widening a field in one picture without the others puts the columns out of line.
constexpr std::string_view row_picture =
    "    \\               \\   ###,###.##    ###,###.##    ###,###.##";
// The Reduced By field is replaced by blanks of the same width, so this picture takes three values
// where a row takes four.
constexpr std::string_view totals_picture =
    "    \\               \\   ###,###.##                  ###,###.##";

void show_heading(console& screen) {
  screen.show_at(
      heading_row, table_column,
      format_picture(heading_picture, {std::string("Itemized Category"), std::string("Expense"),
                                       std::string("Reduced By"), std::string("Allowable")}));
}

void show_category(console& screen, int row, std::string_view category, amount expense,
                   amount reduction, amount allowable) {
  screen.show_at(
      row, table_column,
      format_picture(row_picture, {std::string(category), expense, reduction, allowable}));
}

// With no loss the Reduced By column shows what one event's loss would be reduced by.
amount casualty_reduced_by_shown(const rules::estimate& found) {
  // The count of events is not asked without a loss, so one event is assumed. At an income of
  // 30,000 the ten percent limit is 3,000 and the row shows 3,100.
  const rules::itemized_result& items = found.itemized;
  if (items.casualty_losses != 0) return items.casualty_reduced_by;
  return rules::casualty_reduced_by(1, found.adjustments.after_benefits.limits.limit_10_percent);
}

// Shows a row of the table, or the totals, from the values worked out so far.
void show_table_row(console& screen, const rules::estimate& found, int row) {
  const rules::itemized_result& items = found.itemized;
  const rules::percentage_limits& limits = found.adjustments.after_benefits.limits;
  // The row number picks the figures and is also the screen row they are drawn on, so the cases
  // must stay in step with entry_place::row_shown.
  switch (row) {
    case 16:
      show_category(screen, row, "Medical", items.medical_expenses, limits.limit_7_5_percent,
                    items.medical_allowed);
      break;
    case 17:
      show_category(screen, row, "Taxes", items.taxes_total, 0, items.taxes_total);
      break;
    case 18:
      // The reduction is the disallowed part of the other interest alone: 5,000 of mortgage and
      // 1,000 of other interest show as 6,000, 350 and 5,650.
      show_category(screen, row, "Interest", items.interest_total, items.other_interest_disallowed,
                    items.interest_allowed);
      break;
    case 19:
      show_category(screen, row, "Contributions", items.contributions, 0, items.contributions);
      break;
    case 20:
      // One limit is set against employee and miscellaneous expenses together. With 500 of each at
      // an income of 40,000 the row shows 1,000, 800 and 200.
      show_category(screen, row, "Miscellaneous", items.misc_combined, limits.limit_2_percent,
                    items.misc_allowed);
      break;
    case 21:
      show_category(screen, row, "Casualty Loss", items.casualty_losses,
                    casualty_reduced_by_shown(found), items.casualty_allowed);
      break;
    case 22:
      show_category(screen, row, "Moving Expense", items.moving_expenses, 0, items.moving_expenses);
      break;
    default:
      screen.show_at(totals_row, table_column,
                     format_picture(totals_picture, {std::string("  Totals"), items.expense_total,
                                                     items.itemized_total}));
  }
}

// Shows again what a help paragraph covered of the table.
void redraw_table(console& screen, const rules::estimate_answers& answers, int last_row) {
  // The estimate covers the answers stored so far, without the question still being asked. A
  // last_row of 15 draws the heading alone, since the loop then makes no pass.
  show_heading(screen);
  const rules::estimate found = rules::estimate_of(answers);
  for (int row = 16; row <= last_row; ++row) show_table_row(screen, found, row);
}

amount ask_with_table(console& screen, const rules::estimate_answers& answers,
                      const itemized_question& asked) {
  // The callback holds references to this function's parameters, so it is valid only while
  // question_step is running.
  return amount_answer(question_step(screen, asked.asked, [&answers, &asked](console& shown) {
    redraw_table(shown, answers, asked.last_row_redrawn);
  }));
}

struct entry_place {
  amount rules::itemized_answers::*answer;
  int row_shown;  // the table's row shown with the totals after the answer; 0: none
};

entry_place place_of(itemized_entry entry) {
  using items = rules::itemized_answers;
  switch (entry) {
    case itemized_entry::medical:
      return {&items::medical_expenses, 16};
    case itemized_entry::state_local_income_taxes:
      // Taxes are gathered by three questions, so their row waits for the last of them. Interest
      // and miscellaneous wait in the same way for their second.
      return {&items::state_local_income_taxes, 0};
    case itemized_entry::real_estate_taxes:
      return {&items::real_estate_taxes, 0};
    case itemized_entry::other_taxes:
      return {&items::other_taxes, 17};
    case itemized_entry::mortgage_interest:
      return {&items::mortgage_interest, 0};
    case itemized_entry::other_interest:
      return {&items::other_interest, 18};
    case itemized_entry::contributions:
      return {&items::contributions, 19};
    case itemized_entry::employee_business_expenses:
      return {&items::employee_business_expenses, 0};
    case itemized_entry::misc_expenses:
      return {&items::misc_expenses, 20};
    case itemized_entry::casualty_losses:
      return {&items::casualty_losses, 21};
    case itemized_entry::moving_expenses:
      break;
  }
  // Moving expenses leave the switch to reach this return, so every path yields a place.
  return {&items::moving_expenses, 22};
}

void ask_itemized_questions(console& screen, rules::estimate_answers& answers) {
  // Starts from an empty set of answers, dropping those of an earlier pass through the section.
  rules::itemized_answers& items = answers.itemized.emplace();
  show_heading(screen);
  for (const itemized_question& asked : itemized_questions) {
    const entry_place place = place_of(asked.entry);
    items.*place.answer = ask_with_table(screen, answers, asked);
    // The count is asked before the row is drawn, because the reduction depends on it: at an
    // income of 30,000, two events make it 3,200 and one makes it 3,100.
    if (asked.entry == itemized_entry::casualty_losses &&
        rules::casualty_events_reached(items.casualty_losses)) {
      items.casualty_events = ask_with_table(screen, answers, casualty_count_question);
    }
    if (place.row_shown == 0) continue;
    const rules::estimate found = rules::estimate_of(answers);
    show_table_row(screen, found, place.row_shown);
    show_table_row(screen, found, totals_row);
  }
  // The pause holds the finished table on the screen until the user goes on; only then are the
  // prompt and the rows cleared. Each span runs from column 7 to 78 and stops short of the frame.
  standalone_pause(screen, question_row, 29);
  clear_to_frame(screen, question_row, 25);
  for (int row = heading_row; row <= totals_row; ++row) clear_span(screen, {row, table_column, 72});
}

void show_deduction_chosen(console& screen, const rules::itemized_result& items) {
  show_panel_amount(screen, panel_row::itemized_deductions, items.itemized_total);
  // Exactly one of the two lines gets the chosen marker. When both deductions are equal, itemizing
  // is false and the standard deduction is marked.
  show_panel_marker(screen, panel_row::itemized_deductions,
                    items.itemizing ? chosen_marker : finished_marker);
  show_panel_marker(screen, panel_row::standard_deduction,
                    items.itemizing ? finished_marker : chosen_marker);
}

}  // namespace

void ask_itemized_section(console& screen, rules::estimate_answers& answers) {
  section_banner(screen, {"Preparing to accept Itemized Deduction Information.", 15, 15, 29});
  if (is_no_answer(question_step(screen, itemize_gate))) {
    show_panel_marker(screen, panel_row::itemized_deductions, finished_marker);
    // Without a stored set the estimate has an itemized total of 0 and falls back on the standard
    // deduction, even if an earlier pass had filled one in.
    answers.itemized.reset();
  } else {
    show_panel_marker(screen, panel_row::itemized_deductions, asking_marker);
    ask_itemized_questions(screen, answers);
  }
  show_deduction_chosen(screen, rules::estimate_of(answers).itemized);
}

}  // namespace morvane::income
