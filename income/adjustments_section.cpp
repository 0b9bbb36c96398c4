#include "adjustments_section.h"

#include <string>

#include "adjustment_questions.h"
#include "layout.h"
#include "picture.h"
#include "section_banner.h"
#include "summary_panel.h"
#include "tax_tables.h"

namespace morvane::income {

amount ira_limit_for(int table_row, amount income) {
  for (const rules::ira_limit& entry :
       rules::ira_limit_table[static_cast<std::size_t>(table_row - 1)]) {
    if (entry.income_bound >= income) return entry.limit;
  }
  return 0;
}

namespace {

bool is_joint(const estimate_values& estimate) {
  return estimate.filing.filing_status == 2;
}

void work_out_ira_maximum(const estimate_values& estimate, adjustment_values& adjustments) {
  adjustments.ira_income = estimate.income.total_income - adjustments.adjustments_total;
  adjustments.ira_maximum = 0;
  adjustments.ira_table_row = is_joint(estimate) ? 3.0f : 1.0f;
  const bool one_ira = adjustments.ira_table_row == 1;
  if (estimate.filing.pension_covered != 1) {
    adjustments.ira_maximum = one_ira ? 2000.0f : 4000.0f;
  } else if (adjustments.ira_income < 25001 && one_ira) {
    adjustments.ira_maximum = 2000;
  } else if (adjustments.ira_income < 40001 && !one_ira) {
    adjustments.ira_maximum = 4000;
  } else {
    adjustments.ira_maximum =
        ira_limit_for(static_cast<int>(adjustments.ira_table_row), adjustments.ira_income);
  }
}

// A married couple may have two IRAs, one, or one with a spousal IRA.
void ask_couples_iras(console& screen, const estimate_values& estimate,
                      adjustment_values& adjustments) {
  adjustments.separate_iras_answer = question_step(screen, separate_iras_question);
  if (is_yes_answer(adjustments.separate_iras_answer)) return;
  adjustments.spousal_ira_answer = question_step(screen, spousal_ira_question);
  if (!is_yes_answer(adjustments.spousal_ira_answer)) {
    adjustments.ira_maximum = adjustments.ira_maximum * 0.5f;
  } else if (estimate.filing.pension_covered == 0 || adjustments.ira_income < 40001) {
    adjustments.ira_maximum = 2250;
  } else {
    adjustments.ira_table_row = 2;
    adjustments.ira_maximum = ira_limit_for(2, adjustments.ira_income);
  }
}

void ask_planned_contribution(console& screen, adjustment_values& adjustments) {
  show_ira_maximum(screen, adjustments.ira_maximum);
  screen.show_at(question_row, 5, planned_ira_prompt);
  screen.show_at(14, 10, planned_ira_note);
  // The prompt and the answer stay until the pause that follows adjusted gross income.
  screen.move_cursor(question_row, 70);
  adjustments.ira_planned = amount_answer(screen.read_line());
  if (!(adjustments.ira_planned > adjustments.ira_maximum)) {
    adjustments.ira_deduction = adjustments.ira_planned;
    return;
  }
  adjustments.ira_deduction = adjustments.ira_maximum;
  screen.beep();
  screen.move_cursor(15, 12);
  screen.show_items({std::string("Your MAXIMUM deductible contribution will be"),
                     picture{" $#### ", {adjustments.ira_deduction}}, std::string("for 1987.")});
}

void work_out_limits(console& screen, adjustment_values& adjustments) {
  const amount income = adjustments.adjusted_gross_income;
  if (income > 0) {
    adjustments.limit_2_percent = income * 0.02f;
    adjustments.limit_7_5_percent = income * 0.075f;
    adjustments.limit_10_percent = income * 0.1f;
  } else {
    adjustments.limit_2_percent = 0;
    adjustments.limit_7_5_percent = 0;
    adjustments.limit_10_percent = 0;
  }
  show_panel_criterion(screen, panel_row::limit_2_percent, adjustments.limit_2_percent);
  show_panel_criterion(screen, panel_row::limit_7_5_percent, adjustments.limit_7_5_percent);
  show_panel_criterion(screen, panel_row::limit_10_percent, adjustments.limit_10_percent);
}

void work_out_adjusted_gross_income(console& screen, const income_items& income,
                                    adjustment_values& adjustments) {
  adjustments.adjustments_total = adjustments.adjustments_total + adjustments.ira_deduction;
  show_panel_amount(screen, panel_row::adjustments, adjustments.adjustments_total);
  adjustments.adjusted_gross_income = income.total_income - adjustments.adjustments_total;
  show_panel_amount(screen, panel_row::adjusted_gross_income, adjustments.adjusted_gross_income);
  work_out_limits(screen, adjustments);
  standalone_pause(screen, 16, 29);
  clear_to_frame(screen, question_row, 5);
  clear_to_frame(screen, 14, 10);
  clear_to_frame(screen, 15, 10);
  clear_to_frame(screen, 16, 29);
}

// The half of the benefits counted so far gives way to their taxable part.
void tax_social_security(console& screen, estimate_values& estimate) {
  income_items& income = estimate.income;
  adjustment_values& adjustments = estimate.adjustments;
  const amount status = estimate.filing.filing_status;
  adjustments.ss_base_amount = status == 2 ? 32000.0f : status == 4 ? 0.0f : 25000.0f;
  adjustments.ss_other_income =
      adjustments.adjusted_gross_income - income.social_security_benefits * 0.5f;
  adjustments.ss_half = income.social_security_benefits * 0.5f;
  const amount counted = adjustments.ss_other_income + adjustments.ss_half;
  adjustments.ss_half_excess = (counted - adjustments.ss_base_amount) * 0.5f;
  if (!(counted > adjustments.ss_base_amount)) {
    adjustments.taxable_social_security = 0;
  } else if (adjustments.ss_half_excess > adjustments.ss_half) {
    adjustments.taxable_social_security = adjustments.ss_half;
  } else {
    adjustments.taxable_social_security = adjustments.ss_half_excess;
  }
  screen.show_at(question_row, 10,
                 format_picture("Your Taxable portion of Social Security is ###,###.##",
                                {adjustments.taxable_social_security}));
  screen.show_at(13, 10, "Adjusting Total Income subject to Tax.    ");
  screen.show(continue_prompt);
  screen.read_line();
  for (int row = question_row; row <= 14; ++row) clear_to_frame(screen, row, 10);

  const amount half_benefits = income.social_security_benefits * 0.5f;
  income.total_income = income.total_income - half_benefits + adjustments.taxable_social_security;
  show_panel_amount(screen, panel_row::total_income, income.total_income);
  adjustments.adjusted_gross_income =
      adjustments.adjusted_gross_income - half_benefits + adjustments.taxable_social_security;
  show_panel_amount(screen, panel_row::adjusted_gross_income, adjustments.adjusted_gross_income);
  work_out_limits(screen, adjustments);
}

}  // namespace

void ask_adjustments_section(console& screen, estimate_values& estimate) {
  adjustment_values& adjustments = estimate.adjustments;
  section_banner(screen, {"Preparing to accept Adjustments to Income Information.", 13, 13, 27});
  show_panel_marker(screen, panel_row::total_income, finished_marker);
  show_panel_marker(screen, panel_row::adjustments, asking_marker);
  for (const adjustment_question& asked : adjustment_questions) {
    adjustments.*asked.item = amount_answer(question_step(screen, asked.asked));
    adjustments.adjustments_total = adjustments.adjustments_total + adjustments.*asked.item;
    show_panel_amount(screen, panel_row::adjustments, adjustments.adjustments_total);
  }
  if (!is_no_answer(question_step(screen, ira_gate))) {
    work_out_ira_maximum(estimate, adjustments);
    if (is_joint(estimate)) ask_couples_iras(screen, estimate, adjustments);
    ask_planned_contribution(screen, adjustments);
  }
  work_out_adjusted_gross_income(screen, estimate.income, adjustments);
  if (estimate.income.social_security_benefits != 0) tax_social_security(screen, estimate);
  show_panel_marker(screen, panel_row::adjustments, finished_marker);
}

}  // namespace morvane::income
