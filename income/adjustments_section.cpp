/*
 * Runs the adjustments part of the interview, writing each answer into the shared estimate_answers
 * and taking the figures it shows from a fresh estimate_of those answers. The order matters: the
 * three adjustments come before the IRA questions because they lower the income that sets the IRA
 * maximum, and adjusted gross income is shown after both. When there are benefits, a second set of
 * figures then replaces the first on the panel.
 */
#include "adjustments_section.h"

#include <string>

#include "adjustment_questions.h"
#include "estimate.h"
#include "filing_status.h"
#include "layout.h"
#include "picture.h"
#include "questions_reached.h"
#include "section_banner.h"
#include "summary_panel.h"

namespace morvane::income {

namespace {

// A married couple may have two IRAs, one, or one with a spousal IRA.
rules::couple_iras ask_couples_iras(console& screen) {
  // Both questions take anything but a yes as no. Enter at the first stands for its default Y and
  // gives two IRAs with the second left unasked; "n" and then Enter gives the spousal IRA.
  if (is_yes_answer(question_step(screen, separate_iras_question)))
    return rules::couple_iras::two_iras;
  return is_yes_answer(question_step(screen, spousal_ira_question))
             ? rules::couple_iras::with_spousal_ira
             : rules::couple_iras::one_ira;
}

// The IRA maximum, then the planned contribution; a married couple filing jointly is asked first
// which IRAs they have.
void ask_ira(console& screen, rules::estimate_answers& answers) {
  // These answers must exist before the estimate below is dereferenced: with the gate declined
  // they are absent, and so is the estimate's IRA result.
  rules::ira_answers& ira = answers.adjustments.ira.emplace();
  if (rules::spouse_questions_reached(rules::filing_status_of(answers.filing.filing_status))) {
    ira.iras = ask_couples_iras(screen);
  }
  // The maximum depends on which IRAs the couple has, so it is worked out after that answer and
  // before the planned amount is asked.
  show_ira_maximum(screen, rules::estimate_of(answers).adjustments.ira->maximum);
  ira.planned = amount_answer(question_step(screen, planned_ira_question));
  const rules::ira_result found = *rules::estimate_of(answers).adjustments.ira;
  // The planned amount stays in the answers as typed; the cut is made in the estimate. With a
  // maximum of 2000 and 2500 planned, found.deduction is 2000.
  if (!found.limited) return;
  screen.beep();
  screen.move_cursor(15, 12);
  screen.show_items({std::string("Your MAXIMUM deductible contribution will be"),
                     picture{" $#### ", {found.deduction}}, std::string("for 1987.")});
}

void show_limits(console& screen, const rules::percentage_limits& limits) {
  show_panel_criterion(screen, panel_row::limit_2_percent, limits.limit_2_percent);
  show_panel_criterion(screen, panel_row::limit_7_5_percent, limits.limit_7_5_percent);
  show_panel_criterion(screen, panel_row::limit_10_percent, limits.limit_10_percent);
}

void show_adjusted_gross_income(console& screen, const rules::adjustment_result& found) {
  show_panel_amount(screen, panel_row::adjustments, found.adjustments_total);
  show_panel_amount(screen, panel_row::adjusted_gross_income,
                    found.before_benefits.adjusted_gross_income);
  show_limits(screen, found.before_benefits.limits);
  standalone_pause(screen, 16, 29);
  // Cleared only after the pause, so the user can still read them. The question row goes from
  // column 5, where the planned contribution's prompt starts; the rows below held its note, the
  // maximum message and the pause.
  clear_to_frame(screen, question_row, 5);
  clear_to_frame(screen, 14, 10);
  clear_to_frame(screen, 15, 10);
  clear_to_frame(screen, 16, 29);
}

// The half of the benefits counted so far gives way to their taxable part.
void show_taxable_benefits(console& screen, const rules::adjustment_result& found) {
  screen.show_at(question_row, 10,
                 format_picture("Your Taxable portion of Social Security is ###,###.##",
                                {found.taxable_social_security}));
  screen.show_at(13, 10, "Adjusting Total Income subject to Tax.    ");
  screen.show(continue_prompt);
  screen.read_line();
  for (int row = question_row; row <= 14; ++row) clear_to_frame(screen, row, 10);
  // With 24,000 of other income and 10,000 of benefits the panel has shown 29,000, half the
  // benefits included; with 2,000 taxable it now shows 26,000.
  show_panel_amount(screen, panel_row::total_income, found.total_income);
  show_panel_amount(screen, panel_row::adjusted_gross_income,
                    found.after_benefits.adjusted_gross_income);
  show_limits(screen, found.after_benefits.limits);
}

}  // namespace

void ask_adjustments_section(console& screen, rules::estimate_answers& answers) {
  section_banner(screen, {"Preparing to accept Adjustments to Income Information.", 13, 13, 27});
  show_panel_marker(screen, panel_row::total_income, finished_marker);
  show_panel_marker(screen, panel_row::adjustments, asking_marker);
  for (const adjustment_question& asked : adjustment_questions) {
    answers.adjustments.*asked.item = amount_answer(question_step(screen, asked.asked));
    // Estimated again after each answer, so the panel shows the running total.
    show_panel_amount(screen, panel_row::adjustments,
                      rules::estimate_of(answers).adjustments.other_adjustments_total);
  }
  // Only a no skips the IRA questions; an answer that is neither yes nor no goes on to them.
  if (!is_no_answer(question_step(screen, ira_gate))) ask_ira(screen, answers);
  const rules::adjustment_result found = rules::estimate_of(answers).adjustments;
  show_adjusted_gross_income(screen, found);
  // Benefits of which nothing is taxable still bring up this screen and its pause.
  if (found.benefits) show_taxable_benefits(screen, found);
  show_panel_marker(screen, panel_row::adjustments, finished_marker);
}

}  // namespace morvane::income
