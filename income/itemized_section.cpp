#include "itemized_section.h"

#include <string>
#include <vector>

#include "itemized_deductions.h"
#include "itemized_questions.h"
#include "layout.h"
#include "picture.h"
#include "section_banner.h"
#include "summary_panel.h"

namespace morvane::income {

namespace {

constexpr int table_column = 7;
constexpr int heading_row = 15;
constexpr int totals_row = 23;

constexpr std::string_view heading_picture =
    "   \\                \\      \\     \\    \\        \\     \\       \\";
constexpr std::string_view row_picture =
    "    \\               \\   ###,###.##    ###,###.##    ###,###.##";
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

// Shows a row of the table, or the totals, from the values worked out so far.
void show_table_row(console& screen, const estimate_values& estimate, int row) {
  const itemized_values& items = estimate.itemized;
  const adjustment_values& limits = estimate.adjustments;
  switch (row) {
    case 16:
      show_category(screen, row, "Medical", items.medical_expenses, limits.limit_7_5_percent,
                    items.medical_allowed);
      break;
    case 17:
      show_category(screen, row, "Taxes", items.taxes_total, 0, items.taxes_total);
      break;
    case 18:
      show_category(screen, row, "Interest", items.interest_total, items.other_interest_disallowed,
                    items.interest_allowed);
      break;
    case 19:
      show_category(screen, row, "Contributions", items.contributions, 0, items.contributions);
      break;
    case 20:
      show_category(screen, row, "Miscellaneous", items.misc_combined, limits.limit_2_percent,
                    items.misc_allowed);
      break;
    case 21:
      show_category(screen, row, "Casualty Loss", items.casualty_losses, items.casualty_reduction,
                    items.casualty_allowed);
      break;
    case 22:
      show_category(screen, row, "Moving Expense", items.moving_expenses, 0, items.moving_expenses);
      break;
    default:
      screen.show_at(
          totals_row, table_column,
          format_picture(totals_picture, {std::string("  Totals"), items.itemized_expense_total,
                                          items.itemized_total}));
  }
}

void show_row_and_totals(console& screen, const estimate_values& estimate, int row) {
  show_table_row(screen, estimate, row);
  show_table_row(screen, estimate, totals_row);
}

// Shows again what a help paragraph covered of the table.
void redraw_table(console& screen, const estimate_values& estimate, int last_row) {
  show_heading(screen);
  for (int row = 16; row <= last_row; ++row) show_table_row(screen, estimate, row);
}

std::string ask_with_table(console& screen, const estimate_values& estimate,
                           const itemized_question& asked) {
  return question_step(screen, asked.asked, [&estimate, &asked](console& shown) {
    redraw_table(shown, estimate, asked.last_row_redrawn);
  });
}

rules::itemized_totals totals_of(const itemized_values& items) {
  return {items.itemized_expense_total, items.itemized_total};
}

void store_totals(itemized_values& items, const rules::itemized_totals& totals) {
  items.itemized_expense_total = totals.expense_total;
  items.itemized_total = totals.allowed_total;
}

void add_fully_allowed(itemized_values& items, amount value) {
  store_totals(items, rules::with_fully_allowed(totals_of(items), value));
}

void record_casualty_losses(console& screen, estimate_values& estimate, amount losses) {
  itemized_values& items = estimate.itemized;
  items.casualty_losses = losses;
  if (items.casualty_losses == 0) {
    items.casualty_count = 0;
  } else {
    items.casualty_count = amount_answer(ask_with_table(screen, estimate, casualty_count_question));
  }
  const rules::casualty_deduction found =
      rules::casualty_deduction_of(totals_of(items), items.casualty_losses, items.casualty_count,
                                   estimate.adjustments.limit_10_percent);
  // With no loss the column shows what one event's loss would be reduced by.
  items.casualty_reduction =
      items.casualty_losses == 0
          ? rules::casualty_reduced_by(1, estimate.adjustments.limit_10_percent)
          : found.reduced_by;
  items.casualty_after_floor = found.after_floor;
  items.casualty_allowed = found.allowed;
  store_totals(items, found.totals);
  show_row_and_totals(screen, estimate, 21);
}

void record_answer(console& screen, estimate_values& estimate, itemized_entry entry, amount value) {
  itemized_values& items = estimate.itemized;
  const adjustment_values& limits = estimate.adjustments;
  switch (entry) {
    case itemized_entry::medical: {
      items.medical_expenses = value;
      const rules::medical_deduction found =
          rules::medical_deduction_of(items.medical_expenses, limits.limit_7_5_percent);
      items.medical_allowed = found.allowed;
      store_totals(items, found.totals);
      show_row_and_totals(screen, estimate, 16);
      break;
    }
    case itemized_entry::state_local_income_taxes:
      items.state_local_income_taxes = value;
      add_fully_allowed(items, value);
      break;
    case itemized_entry::real_estate_taxes:
      items.real_estate_taxes = value;
      add_fully_allowed(items, value);
      break;
    case itemized_entry::other_taxes:
      items.other_taxes = value;
      add_fully_allowed(items, value);
      items.taxes_total = rules::taxes_total_of(items.state_local_income_taxes,
                                                items.real_estate_taxes, items.other_taxes);
      show_row_and_totals(screen, estimate, 17);
      break;
    case itemized_entry::mortgage_interest:
      items.mortgage_interest = value;
      add_fully_allowed(items, value);
      break;
    case itemized_entry::other_interest: {
      items.other_interest = value;
      const rules::interest_deduction found = rules::interest_deduction_of(
          totals_of(items), items.mortgage_interest, items.other_interest);
      items.interest_total = found.interest_total;
      items.other_interest_allowed = found.other_allowed;
      items.other_interest_disallowed = found.other_disallowed;
      items.interest_allowed = found.interest_allowed;
      store_totals(items, found.totals);
      show_row_and_totals(screen, estimate, 18);
      break;
    }
    case itemized_entry::contributions:
      items.contributions = value;
      add_fully_allowed(items, value);
      show_row_and_totals(screen, estimate, 19);
      break;
    case itemized_entry::employee_business_expenses:
      items.employee_business_expenses = value;
      store_totals(items,
                   rules::with_employee_business_expenses(
                       totals_of(items), items.employee_business_expenses, limits.limit_2_percent));
      break;
    case itemized_entry::misc_expenses: {
      items.misc_expenses = value;
      const rules::miscellaneous_deduction found =
          rules::miscellaneous_deduction_of(totals_of(items), items.employee_business_expenses,
                                            items.misc_expenses, limits.limit_2_percent);
      items.misc_combined = found.combined;
      items.misc_allowed = found.allowed;
      store_totals(items, found.totals);
      show_row_and_totals(screen, estimate, 20);
      break;
    }
    case itemized_entry::casualty_losses:
      record_casualty_losses(screen, estimate, value);
      break;
    case itemized_entry::moving_expenses:
      items.moving_expenses = value;
      add_fully_allowed(items, value);
      show_row_and_totals(screen, estimate, 22);
      break;
  }
}

void ask_itemized_questions(console& screen, estimate_values& estimate) {
  show_heading(screen);
  for (const itemized_question& asked : itemized_questions) {
    const amount value = amount_answer(ask_with_table(screen, estimate, asked));
    record_answer(screen, estimate, asked.entry, value);
  }
  standalone_pause(screen, question_row, 29);
  clear_to_frame(screen, question_row, 25);
  for (int row = heading_row; row <= totals_row; ++row) clear_span(screen, {row, table_column, 72});
}

void choose_deduction(console& screen, estimate_values& estimate) {
  itemized_values& items = estimate.itemized;
  show_panel_amount(screen, panel_row::itemized_deductions, items.itemized_total);
  const rules::deduction_choice chosen =
      rules::deduction_used_of(items.itemized_total, estimate.filing.standard_deduction);
  items.deduction_used = chosen.deduction_used;
  show_panel_marker(screen, panel_row::itemized_deductions,
                    chosen.itemizing ? chosen_marker : finished_marker);
  show_panel_marker(screen, panel_row::standard_deduction,
                    chosen.itemizing ? finished_marker : chosen_marker);
}

}  // namespace

void ask_itemized_section(console& screen, estimate_values& estimate) {
  section_banner(screen, {"Preparing to accept Itemized Deduction Information.", 15, 15, 29});
  if (is_no_answer(question_step(screen, itemize_gate))) {
    show_panel_marker(screen, panel_row::itemized_deductions, finished_marker);
    estimate.itemized.itemized_total = 0;
  } else {
    show_panel_marker(screen, panel_row::itemized_deductions, asking_marker);
    ask_itemized_questions(screen, estimate);
  }
  choose_deduction(screen, estimate);
}

}  // namespace morvane::income
