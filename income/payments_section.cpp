/*
 * Lowers estimate.goal_tax step by step, by each payment the user enters and then by the earned
 * income credit. The payments are asked only after a yes to the selection, while the credit step
 * runs either way and comes last. Filing status, income, adjusted gross income and the goal must
 * be filled in beforehand. The goal is a running total, so a second run on the same estimate would
 * take the payments off again.
 */
#include "payments_section.h"

#include <string>

#include "earned_income_credit.h"
#include "excess_social_security.h"
#include "filing_status.h"
#include "goal_adjustment.h"
#include "goal_tax.h"
#include "layout.h"
#include "payment_questions.h"
#include "question.h"
#include "section_banner.h"

namespace morvane::income {

namespace {

// The goal panel is redrawn only after the pause, so the old figure stays in view until the user
// goes on. The goal may fall below zero: 2000 less 2500.75 leaves -500.75, an overpayment.
void subtract_payment(console& screen, estimate_values& estimate, amount payment) {
  estimate.goal_tax = rules::goal_lowered_by(estimate.goal_tax, payment);
  adjusting_pause(screen);
  show_goal(screen, estimate.goal_tax);
}

// The member pointer picks the field that receives the result, so the same steps serve taxpayer
// and spouse. A no at the gate leaves both that field and the goal as they were.
void excess_social_security(console& screen, estimate_values& estimate,
                            const excess_ss_questions& asked, amount payment_values::*excess) {
  if (is_no_answer(question_step(screen, asked.gate))) return;
  const double earnings = answer_value(question_step(screen, asked.earnings));
  estimate.payments.*excess = rules::excess_social_security_of(earnings);
  subtract_payment(screen, estimate, estimate.payments.*excess);
}

void ask_payments(console& screen, estimate_values& estimate) {
  payment_values& payments = estimate.payments;
  section_banner(screen, {"Preparing to accept Payment information.", 21, 21, 29});
  if (!is_no_answer(question_step(screen, withholding_question))) {
    payments.tax_withheld = amount_answer(question_step(screen, withholding_amount_question));
    subtract_payment(screen, estimate, payments.tax_withheld);
  }
  if (!is_no_answer(question_step(screen, estimated_payments_question))) {
    payments.estimated_payments =
        amount_answer(question_step(screen, estimated_payments_amount_question));
    subtract_payment(screen, estimate, payments.estimated_payments);
  }
  excess_social_security(screen, estimate, taxpayer_excess_ss_questions,
                         &payment_values::excess_ss);
  if (rules::is_joint(rules::filing_status_of(estimate.filing.filing_status))) {
    excess_social_security(screen, estimate, spouse_excess_ss_questions,
                           &payment_values::spouse_excess_ss);
  }
}

// Worked out whatever the payments choice.
void earned_income_credit(console& screen, estimate_values& estimate) {
  payment_values& payments = estimate.payments;
  // Cleared first, because several paths below never reach the child question and the lines after
  // them use this value regardless.
  payments.earned_income_credit = 0;
  if (rules::earned_income_credit_allowed_for(
          rules::filing_status_of(estimate.filing.filing_status),
          estimate.adjustments.adjusted_gross_income)) {
    const income_items& income = estimate.income;
    payments.earned_income =
        rules::earned_income_of(income.wages, income.business_income, income.farm_income);
    if (rules::earned_income_qualifies(payments.earned_income)) {
      // Not erased here: the child question clears this row once it is answered.
      screen.show_at(question_row, 10, "Your income level qualifies for an earned income credit.");
      if (!is_no_answer(question_step(screen, dependent_child_question))) {
        payments.earned_income_credit = rules::earned_income_credit_for(payments.earned_income);
      }
    }
  }
  // A yes to the child question can still end in no credit, as with earned income of 14500, so the
  // wording follows the amount and not the answer.
  const std::string result =
      payments.earned_income_credit == 0 ? "No credit allowed." : "Adjusting tax needed.";
  message_pause(screen, {question_row, 15, "Earned Income Credit calculated " + result}, 15, 29);
  estimate.goal_tax = rules::goal_lowered_by(estimate.goal_tax, payments.earned_income_credit);
  show_goal(screen, estimate.goal_tax);
}

}  // namespace

void ask_payments_section(console& screen, estimate_values& estimate) {
  if (is_yes_answer(question_step(screen, payments_selection_question)))
    ask_payments(screen, estimate);
  earned_income_credit(screen, estimate);
}

}  // namespace morvane::income
