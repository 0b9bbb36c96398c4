#include "payments_section.h"

#include <string>

#include "goal_adjustment.h"
#include "layout.h"
#include "payment_questions.h"
#include "question.h"
#include "section_banner.h"
#include "social_security.h"

namespace morvane::income {

amount earned_income_credit_for(amount earned_income) {
  if (earned_income < 6501) return 800;
  return 1450 - earned_income * 0.1f;
}

namespace {

constexpr amount earned_income_limit = 14500;

bool is_joint(const estimate_values& estimate) {
  return estimate.filing.filing_status == 2;
}

void subtract_payment(console& screen, estimate_values& estimate, amount payment) {
  estimate.goal_tax = estimate.goal_tax - payment;
  adjusting_pause(screen);
  show_goal(screen, estimate.goal_tax);
}

void excess_social_security(console& screen, estimate_values& estimate,
                            const excess_ss_questions& asked, amount payment_values::*excess) {
  if (is_no_answer(question_step(screen, asked.gate))) return;
  // The wage base comes off the number as typed, before it is held as an amount.
  const double earnings = answer_value(question_step(screen, asked.earnings));
  amount& paid_over = estimate.payments.*excess;
  paid_over = static_cast<amount>(earnings - ss_wage_base);
  paid_over = paid_over < 0.01f ? 0.0f : paid_over * employee_ss_rate;
  subtract_payment(screen, estimate, paid_over);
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
  if (is_joint(estimate)) {
    excess_social_security(screen, estimate, spouse_excess_ss_questions,
                           &payment_values::spouse_excess_ss);
  }
}

// Worked out whatever the payments choice. Earned income of 0 or less is no earnings to credit:
// it is met like earned income above the limit.
void earned_income_credit(console& screen, estimate_values& estimate) {
  payment_values& payments = estimate.payments;
  const amount status = estimate.filing.filing_status;
  payments.earned_income_credit = 0;
  const bool may_qualify = !(status == 4 || status == 1) &&
                           !(estimate.adjustments.adjusted_gross_income > earned_income_limit);
  if (may_qualify) {
    const income_items& income = estimate.income;
    payments.earned_income = income.wages + income.business_income + income.farm_income;
    if (payments.earned_income > 0 && !(payments.earned_income > earned_income_limit)) {
      screen.show_at(question_row, 10, "Your income level qualifies for an earned income credit.");
      if (!is_no_answer(question_step(screen, dependent_child_question))) {
        payments.earned_income_credit = earned_income_credit_for(payments.earned_income);
      }
    }
  }
  const std::string result =
      payments.earned_income_credit == 0 ? "No credit allowed." : "Adjusting tax needed.";
  message_pause(screen, {question_row, 15, "Earned Income Credit calculated " + result}, 15, 29);
  estimate.goal_tax = estimate.goal_tax - payments.earned_income_credit;
  show_goal(screen, estimate.goal_tax);
}

}  // namespace

void ask_payments_section(console& screen, estimate_values& estimate) {
  if (is_yes_answer(question_step(screen, payments_selection_question)))
    ask_payments(screen, estimate);
  earned_income_credit(screen, estimate);
}

}  // namespace morvane::income
