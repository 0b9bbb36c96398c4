/*
 * Asks for the payments already made, then works out the earned income credit. Each answer is
 * stored in the shared estimate_answers, and the whole estimate is computed again from them, so a
 * later step builds on what the earlier ones stored. After each amount the screen pauses and shows
 * the goal as it stands after that step. The credit comes last and shows the goal that remains.
 */
#include "payments_section.h"

#include <optional>
#include <string>

#include "adjusting_pauses.h"
#include "estimate.h"
#include "filing_status.h"
#include "layout.h"
#include "payment_questions.h"
#include "question.h"
#include "questions_reached.h"
#include "section_banner.h"

namespace morvane::income {

namespace {

void subtract_payment(console& screen, amount goal_tax) {
  adjusting_pause(screen);
  show_goal(screen, goal_tax);
}

// Serves both persons: the two member pointers name the answer to fill and the step of the goal to
// show after it, so they must belong to the same person as the questions passed in. A no leaves
// the earnings untouched and skips the pause.
void excess_social_security(console& screen, rules::estimate_answers& answers,
                            const excess_ss_questions& asked,
                            std::optional<double> rules::payment_answers::*earnings,
                            amount rules::goal_steps::*goal_after) {
  if (is_no_answer(question_step(screen, asked.gate))) return;
  // The earnings must be stored before estimate_of runs, because the goal shown next is computed
  // from the stored answers.
  answers.payments.*earnings = answer_value(question_step(screen, asked.earnings));
  subtract_payment(screen, rules::estimate_of(answers).goal.*goal_after);
}

void ask_payments(console& screen, rules::estimate_answers& answers) {
  rules::payment_answers& payments = answers.payments;
  section_banner(screen, {"Preparing to accept Payment information.", 21, 21, 29});
  if (!is_no_answer(question_step(screen, withholding_question))) {
    payments.tax_withheld = amount_answer(question_step(screen, withholding_amount_question));
    subtract_payment(screen, rules::estimate_of(answers).goal.after_tax_withheld);
  }
  if (!is_no_answer(question_step(screen, estimated_payments_question))) {
    payments.estimated_payments =
        amount_answer(question_step(screen, estimated_payments_amount_question));
    subtract_payment(screen, rules::estimate_of(answers).goal.after_estimated_payments);
  }
  excess_social_security(screen, answers, taxpayer_excess_ss_questions,
                         &rules::payment_answers::excess_ss_earnings,
                         &rules::goal_steps::after_excess_ss);
  if (rules::spouse_questions_reached(rules::filing_status_of(answers.filing.filing_status))) {
    excess_social_security(screen, answers, spouse_excess_ss_questions,
                           &rules::payment_answers::spouse_excess_ss_earnings,
                           &rules::goal_steps::after_spouse_excess_ss);
  }
}

// Worked out whatever the payments choice.
void earned_income_credit(console& screen, rules::estimate_answers& answers) {
  // Computed before the question, because the filing status, the adjusted gross income and the
  // earned income decide whether the child is asked about.
  const rules::estimate so_far = rules::estimate_of(answers);
  if (rules::dependent_child_reached(so_far.filing.status,
                                     so_far.adjustments.after_benefits.adjusted_gross_income,
                                     so_far.payments.earned_income)) {
    screen.show_at(question_row, 10, "Your income level qualifies for an earned income credit.");
    answers.payments.dependent_child =
        !is_no_answer(question_step(screen, dependent_child_question));
  }
  // Computed again because the answer about the child can change the credit and the goal; so_far
  // still holds the values from before it.
  const rules::estimate found = rules::estimate_of(answers);
  const std::string result =
      found.payments.earned_income_credit == 0 ? "No credit allowed." : "Adjusting tax needed.";
  message_pause(screen, {question_row, 15, "Earned Income Credit calculated " + result}, 15, 29);
  show_goal(screen, found.goal.goal_tax);
}

}  // namespace

void ask_payments_section(console& screen, rules::estimate_answers& answers) {
  if (is_yes_answer(question_step(screen, payments_selection_question)))
    ask_payments(screen, answers);
  earned_income_credit(screen, answers);
}

}  // namespace morvane::income
