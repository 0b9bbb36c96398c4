#include "credits_section.h"

#include <cmath>
#include <string>

#include "credit_questions.h"
#include "goal_adjustment.h"
#include "layout.h"
#include "section_banner.h"

namespace morvane::income {

amount care_credit_rate_for(amount adjusted_gross_income) {
  if (adjusted_gross_income > 28000) return 0.20f;
  if (adjusted_gross_income < 10001) return 0.30f;
  const amount full_steps = std::floor((adjusted_gross_income - 10000) / 2000);
  return 0.30f - 0.01f * full_steps;
}

namespace {

// Where the elderly and the other credits say whether they were cut to the goal.
struct credit_messages {
  int reduced_column;
  int allowed_column;
  std::string_view amount_picture;
};

constexpr credit_messages elderly_messages{10, 19, "$####.##."};
constexpr credit_messages other_credit_messages{6, 18, "$##,###.##."};

amount care_expense_ceiling(amount dependents) {
  if (dependents < 1) return 0;
  return dependents == 1 ? 2400.0f : 4800.0f;
}

void take_care_credit(console& screen, estimate_values& estimate, amount& care_credit_rate) {
  credit_values& credits = estimate.credits;
  credits.care_dependents = amount_answer(question_step(screen, care_dependents_question));
  credits.care_expenses = amount_answer(question_step(screen, care_expenses_question));
  credits.care_expense_limit = care_expense_ceiling(credits.care_dependents);
  if (credits.care_expenses < credits.care_expense_limit) {
    credits.care_expense_limit = credits.care_expenses;
  } else {
    screen.move_cursor(question_row, 4);
    screen.show_items({std::string("Your total dependent expenses are limited to"),
                       picture{" $#### ", {credits.care_expense_limit}},
                       std::string("for the credit.")});
  }
  care_credit_rate = care_credit_rate_for(estimate.adjustments.adjusted_gross_income);
  credits.care_credit = credits.care_expense_limit * care_credit_rate;
  screen.move_cursor(13, 4);
  if (credits.care_credit > estimate.tax.tax) {
    credits.care_credit = estimate.tax.tax;
    screen.show_items(
        {std::string("Your child and dependent care credit is limited to your tax of"),
         picture{" $####.##.", {credits.care_credit}}});
  } else {
    screen.show_items({std::string("Your child and dependent care credit of "),
                       picture{"$####.##", {credits.care_credit}},
                       std::string(" is allowed entirely.")});
  }
  screen.show_at(14, 21, adjusting_message);
  estimate.goal_tax = estimate.goal_tax - credits.care_credit;
  standalone_pause(screen, 16, 29);
  show_goal(screen, estimate.goal_tax);
  clear_to_frame(screen, question_row, 4);
  clear_to_frame(screen, 13, 4);
  clear_to_frame(screen, 14, 10);
  clear_to_frame(screen, 16, 29);
}

// A credit the user brings is cut to the goal left; a credit equal to it shows no message.
amount limited_to_goal(console& screen, amount credit, amount goal_tax,
                       const credit_messages& messages) {
  if (credit > goal_tax) {
    credit = goal_tax;
    screen.move_cursor(question_row, messages.reduced_column);
    screen.show_items({std::string("The credit is reduced to the amount of your income tax - "),
                       picture{std::string(messages.amount_picture), {credit}}});
  }
  if (credit != goal_tax) {
    screen.move_cursor(question_row, messages.allowed_column);
    screen.show_items({std::string("The credit is allowed entirely - "),
                       picture{std::string(messages.amount_picture), {credit}}});
  }
  return credit;
}

void take_elderly_credit(console& screen, estimate_values& estimate) {
  credit_values& credits = estimate.credits;
  credits.elderly_credit = amount_answer(question_step(screen, elderly_amount_question));
  credits.elderly_credit =
      limited_to_goal(screen, credits.elderly_credit, estimate.goal_tax, elderly_messages);
  estimate.goal_tax = estimate.goal_tax - credits.elderly_credit;
  screen.show_at(13, 21, adjusting_message);
  standalone_pause(screen, 14, 29);
  show_goal(screen, estimate.goal_tax);
  clear_to_frame(screen, question_row, 4);
  clear_to_frame(screen, 13, 4);
  clear_to_frame(screen, 14, 29);
}

// The goal so lowered is shown by the next section as its first step.
void take_other_credits(console& screen, estimate_values& estimate) {
  credit_values& credits = estimate.credits;
  credits.other_credits = amount_answer(question_step(screen, other_credits_amount_question));
  credits.other_credits =
      limited_to_goal(screen, credits.other_credits, estimate.goal_tax, other_credit_messages);
  screen.show_at(13, 21, adjusting_message);
  standalone_pause(screen, 14, 29);
  clear_span(screen, {question_row, 6, 73});
  clear_span(screen, {13, 21, 58});
  clear_to_frame(screen, 14, 29);
  estimate.goal_tax = estimate.goal_tax - credits.other_credits;
}

}  // namespace

void ask_credits_section(console& screen, estimate_values& estimate, amount& care_credit_rate) {
  section_banner(screen, {"Preparing to accept Credits Against Tax Information.", 15, 13, 27});
  if (!is_no_answer(question_step(screen, care_question))) {
    take_care_credit(screen, estimate, care_credit_rate);
  }
  if (!is_no_answer(question_step(screen, elderly_question))) take_elderly_credit(screen, estimate);
  if (!is_no_answer(question_step(screen, other_credits_question)))
    take_other_credits(screen, estimate);
}

}  // namespace morvane::income
