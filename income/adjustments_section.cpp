/*
 * Asks for the adjustments to income and works out adjusted gross income, writing results into the
 * estimate and onto the summary panel as they become known. The order matters, since steps build
 * on figures stored by earlier ones. The IRA maximum needs the total of the other adjustments,
 * adjusted gross income needs the IRA deduction, and the taxable part of social security needs
 * adjusted gross income. That last step then replaces total income, adjusted gross income and the
 * three limits.
 */
#include "adjustments_section.h"

#include <string>

#include "adjusted_gross_income.h"
#include "adjustment_questions.h"
#include "filing_status.h"
#include "ira_deduction.h"
#include "layout.h"
#include "picture.h"
#include "section_banner.h"
#include "summary_panel.h"
#include "taxable_social_security.h"

namespace morvane::income {

namespace {

rules::filing_status status_of(const estimate_values& estimate) {
  return rules::filing_status_of(estimate.filing.filing_status);
}

// Exactly 1 means covered; 0 and anything else count as not covered.
bool pension_covered(const estimate_values& estimate) {
  return estimate.filing.pension_covered == 1;
}

// A married couple may have two IRAs, one, or one with a spousal IRA.
rules::couple_iras ask_couples_iras(console& screen, adjustment_values& adjustments) {
  // The answers are kept as typed. After a yes here the second question is skipped and
  // spousal_ira_answer keeps what it held.
  adjustments.separate_iras_answer = question_step(screen, separate_iras_question);
  if (is_yes_answer(adjustments.separate_iras_answer)) return rules::couple_iras::two_iras;
  adjustments.spousal_ira_answer = question_step(screen, spousal_ira_question);
  return is_yes_answer(adjustments.spousal_ira_answer) ? rules::couple_iras::with_spousal_ira
                                                       : rules::couple_iras::one_ira;
}

// The IRA maximum; a married couple filing jointly is asked which IRAs they have.
void ask_ira_maximum(console& screen, const estimate_values& estimate,
                     adjustment_values& adjustments) {
  const rules::filing_status status = status_of(estimate);
  // adjustments_total does not yet contain the IRA deduction at this point. With an income of
  // 26000 and adjustments of 1000 the maximum is looked up for 25000.
  rules::ira_maximum found =
      rules::ira_maximum_of(status, pension_covered(estimate), estimate.income.total_income,
                            adjustments.adjustments_total);
  if (rules::is_joint(status)) {
    // The couple's maximum is built from the one just found for a single IRA. For covered spouses
    // at 45000 that is 1100, and two IRAs make it 2200.
    found = rules::couple_ira_maximum(found, ask_couples_iras(screen, adjustments),
                                      pension_covered(estimate));
  }
  adjustments.ira_income = found.ira_income;
  adjustments.ira_table_row = static_cast<amount>(static_cast<int>(found.table_row));
  adjustments.ira_maximum = found.maximum;
}

void ask_planned_contribution(console& screen, adjustment_values& adjustments) {
  show_ira_maximum(screen, adjustments.ira_maximum);
  screen.show_at(question_row, 5, planned_ira_prompt);
  screen.show_at(14, 10, planned_ira_note);
  // The prompt and the answer stay until the pause that follows adjusted gross income.
  screen.move_cursor(question_row, 70);
  // The planned amount is stored uncut and the deduction separately: 2500 planned against a
  // maximum of 2000 leaves ira_planned at 2500 and ira_deduction at 2000.
  adjustments.ira_planned = amount_answer(screen.read_line());
  const rules::ira_deduction allowed =
      rules::ira_deduction_of(adjustments.ira_planned, adjustments.ira_maximum);
  adjustments.ira_deduction = allowed.deduction;
  // Within the maximum there is nothing to report, so row 15 stays empty and no beep sounds.
  if (!allowed.limited) return;
  screen.beep();
  screen.move_cursor(15, 12);
  screen.show_items({std::string("Your MAXIMUM deductible contribution will be"),
                     picture{" $#### ", {adjustments.ira_deduction}}, std::string("for 1987.")});
}

// Runs again when social security changes adjusted gross income, and then overwrites the limits
// and their panel rows.
void record_limits(console& screen, adjustment_values& adjustments,
                   const rules::percentage_limits& limits) {
  adjustments.limit_2_percent = limits.limit_2_percent;
  adjustments.limit_7_5_percent = limits.limit_7_5_percent;
  adjustments.limit_10_percent = limits.limit_10_percent;
  show_panel_criterion(screen, panel_row::limit_2_percent, adjustments.limit_2_percent);
  show_panel_criterion(screen, panel_row::limit_7_5_percent, adjustments.limit_7_5_percent);
  show_panel_criterion(screen, panel_row::limit_10_percent, adjustments.limit_10_percent);
}

void work_out_adjusted_gross_income(console& screen, const income_items& income,
                                    adjustment_values& adjustments) {
  // The total goes in without the IRA deduction and is replaced by the one returned. A second call
  // on the same estimate would bring the deduction in again.
  const rules::adjusted_income found = rules::adjusted_income_of(
      income.total_income, adjustments.adjustments_total, adjustments.ira_deduction);
  adjustments.adjustments_total = found.adjustments_total;
  show_panel_amount(screen, panel_row::adjustments, adjustments.adjustments_total);
  adjustments.adjusted_gross_income = found.adjusted_gross_income;
  show_panel_amount(screen, panel_row::adjusted_gross_income, adjustments.adjusted_gross_income);
  record_limits(screen, adjustments, found.limits);
  // The pause comes before the clearing so that the IRA prompt and any message about the maximum
  // can be read beside the new panel figures. After a declined IRA gate these rows hold no IRA
  // text and clearing them does no harm.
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
  // total_income comes in with half of the benefits counted. For a single person with 24000 of
  // other income and 10000 of benefits it is 29000; the taxable part is 2000, so the total
  // returned is 26000.
  const rules::benefits_adjustment found = rules::adjusted_for_taxable_benefits(
      status_of(estimate), income.total_income, adjustments.adjusted_gross_income,
      income.social_security_benefits);
  adjustments.ss_base_amount = found.taxation.base_amount;
  adjustments.ss_other_income = found.taxation.other_income;
  adjustments.ss_half = found.taxation.half;
  adjustments.ss_half_excess = found.taxation.half_excess;
  adjustments.taxable_social_security = found.taxation.taxable;
  screen.show_at(question_row, 10,
                 format_picture("Your Taxable portion of Social Security is ###,###.##",
                                {adjustments.taxable_social_security}));
  // The blanks at the end set the text apart from the continue prompt, which is shown right behind
  // it.
  screen.show_at(13, 10, "Adjusting Total Income subject to Tax.    ");
  screen.show(continue_prompt);
  // What is typed is ignored; the read just holds the screen. The panel keeps the old totals until
  // Enter is pressed.
  screen.read_line();
  for (int row = question_row; row <= 14; ++row) clear_to_frame(screen, row, 10);

  income.total_income = found.total_income;
  show_panel_amount(screen, panel_row::total_income, income.total_income);
  adjustments.adjusted_gross_income = found.adjusted_gross_income;
  show_panel_amount(screen, panel_row::adjusted_gross_income, adjustments.adjusted_gross_income);
  // The limits are percentages of adjusted gross income, so they must follow its new value.
  record_limits(screen, adjustments, found.limits);
}

}  // namespace

void ask_adjustments_section(console& screen, estimate_values& estimate) {
  adjustment_values& adjustments = estimate.adjustments;
  section_banner(screen, {"Preparing to accept Adjustments to Income Information.", 13, 13, 27});
  show_panel_marker(screen, panel_row::total_income, finished_marker);
  show_panel_marker(screen, panel_row::adjustments, asking_marker);
  // Each answer is added to the total the estimate already holds, so the section expects
  // adjustments_total to be 0 on entry.
  for (const adjustment_question& asked : adjustment_questions) {
    adjustments.*asked.item = amount_answer(question_step(screen, asked.asked));
    adjustments.adjustments_total =
        rules::adjustments_total_with(adjustments.adjustments_total, adjustments.*asked.item);
    show_panel_amount(screen, panel_row::adjustments, adjustments.adjustments_total);
  }
  // An empty or unrecognised answer goes on to the IRA questions. After a no, the IRA maximum and
  // deduction keep their values, 0 in a fresh estimate.
  if (!is_no_answer(question_step(screen, ira_gate))) {
    ask_ira_maximum(screen, estimate, adjustments);
    ask_planned_contribution(screen, adjustments);
  }
  work_out_adjusted_gross_income(screen, estimate.income, adjustments);
  // Must follow the step above, which sets the adjusted gross income it starts from. Without
  // benefits the figures stand as they are.
  if (estimate.income.social_security_benefits != 0) tax_social_security(screen, estimate);
  show_panel_marker(screen, panel_row::adjustments, finished_marker);
}

}  // namespace morvane::income
