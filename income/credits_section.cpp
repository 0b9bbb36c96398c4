#include "credits_section.h"

#include <string>

#include "care_credit.h"
#include "credit_limit.h"
#include "credit_questions.h"
#include "goal_adjustment.h"
#include "goal_tax.h"
#include "layout.h"
#include "section_banner.h"

namespace morvane::income {

namespace {

// Where the elderly and the other credits say whether they were cut to the goal.
struct credit_messages {
  int reduced_column;
  int allowed_column;
  std::string_view amount_picture;
};

constexpr credit_messages elderly_messages{10, 19, "$####.##."};
constexpr credit_messages other_credit_messages{6, 18, "$##,###.##."};

void take_care_credit(console& screen, estimate_values& estimate, amount& care_credit_rate) {
  credit_values& credits = estimate.credits;
  credits.care_dependents = amount_answer(question_step(screen, care_dependents_question));
  credits.care_expenses = amount_answer(question_step(screen, care_expenses_question));
  const rules::care_credit found =
      rules::care_credit_of(credits.care_dependents, credits.care_expenses,
                            estimate.adjustments.adjusted_gross_income, estimate.tax.tax);
  credits.care_expense_limit = found.expense_limit;
  care_credit_rate = found.rate;
  credits.care_credit = found.credit;
  if (found.expenses_at_ceiling) {
    screen.move_cursor(question_row, 4);
    screen.show_items({std::string("Your total dependent expenses are limited to"),
                       picture{" $#### ", {credits.care_expense_limit}},
                       std::string("for the credit.")});
  }
  screen.move_cursor(13, 4);
  if (found.limited_to_tax) {
    screen.show_items(
        {std::string("Your child and dependent care credit is limited to your tax of"),
         picture{" $####.##.", {credits.care_credit}}});
  } else {
    screen.show_items({std::string("Your child and dependent care credit of "),
                       picture{"$####.##", {credits.care_credit}},
                       std::string(" is allowed entirely.")});
  }
  screen.show_at(14, 21, adjusting_message);
  estimate.goal_tax = rules::goal_lowered_by(estimate.goal_tax, credits.care_credit);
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
  const amount allowed = rules::credit_within_goal(credit, goal_tax);
  if (credit > goal_tax) {
    screen.move_cursor(question_row, messages.reduced_column);
    screen.show_items({std::string("The credit is reduced to the amount of your income tax - "),
                       picture{std::string(messages.amount_picture), {allowed}}});
  }
  // A credit equal to the goal says neither.
  if (allowed != goal_tax) {
    screen.move_cursor(question_row, messages.allowed_column);
    screen.show_items({std::string("The credit is allowed entirely - "),
                       picture{std::string(messages.amount_picture), {allowed}}});
  }
  return allowed;
}

void take_elderly_credit(console& screen, estimate_values& estimate) {
  credit_values& credits = estimate.credits;
  credits.elderly_credit = amount_answer(question_step(screen, elderly_amount_question));
  credits.elderly_credit =
      limited_to_goal(screen, credits.elderly_credit, estimate.goal_tax, elderly_messages);
  estimate.goal_tax = rules::goal_lowered_by(estimate.goal_tax, credits.elderly_credit);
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
  estimate.goal_tax = rules::goal_lowered_by(estimate.goal_tax, credits.other_credits);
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
