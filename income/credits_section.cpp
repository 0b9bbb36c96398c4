/*
 * Asks about three credits in turn and, after a yes, stores the typed amounts in the shared
 * answers, works the whole estimate out again and shows what was allowed. No running goal is kept:
 * a step reads the goal it needs from a fresh estimate, at the stage the credit before it left. So
 * the credits must be taken in this order, and an amount must be stored before the estimate that
 * reports on it.
 */
#include "credits_section.h"

#include <string>

#include "adjusting_pauses.h"
#include "credit_questions.h"
#include "estimate.h"
#include "layout.h"
#include "section_banner.h"

namespace morvane::income {

namespace {

// Where the elderly and the other credits say whether they were cut to the goal.
struct credit_messages {
  int reduced_column;
  int allowed_column;
  // The last full stop ends the message's sentence: 198 in the elderly picture reads "$ 198.00."
  std::string_view amount_picture;
};

constexpr credit_messages elderly_messages{10, 19, "$####.##."};
constexpr credit_messages other_credit_messages{6, 18, "$##,###.##."};

void take_care_credit(console& screen, rules::estimate_answers& answers) {
  // The care answers must exist before the estimate is worked out: its care result is read below
  // without a test for being empty.
  rules::care_answers& care = answers.credits.care.emplace();
  care.dependents = amount_answer(question_step(screen, care_dependents_question));
  care.expenses = amount_answer(question_step(screen, care_expenses_question));
  const rules::estimate found = rules::estimate_of(answers);
  const rules::care_result& credit = *found.credits.care;
  // Expenses equal to the ceiling also bring this line: for one dependent 2400 shows it, 1000 does
  // not.
  if (credit.expenses_at_ceiling) {
    screen.move_cursor(question_row, 4);
    screen.show_items({std::string("Your total dependent expenses are limited to"),
                       picture{" $#### ", {credit.expense_limit}}, std::string("for the credit.")});
  }
  screen.move_cursor(13, 4);
  if (credit.limited_to_tax) {
    screen.show_items(
        {std::string("Your child and dependent care credit is limited to your tax of"),
         picture{" $####.##.", {credit.credit}}});
  } else {
    screen.show_items({std::string("Your child and dependent care credit of "),
                       picture{"$####.##", {credit.credit}}, std::string(" is allowed entirely.")});
  }
  // The pause stands two rows below the message: not the usual adjusting pause.
  screen.show_at(14, 21, adjusting_message);
  standalone_pause(screen, 16, 29);
  // The goal on the screen changes after the pause that announces it. The clears then remove the
  // messages and what was typed at the pause, so the next question finds its row empty.
  show_goal(screen, found.goal.after_care_credit);
  clear_to_frame(screen, question_row, 4);
  clear_to_frame(screen, 13, 4);
  clear_to_frame(screen, 14, 10);
  clear_to_frame(screen, 16, 29);
}

// A credit the user brings is cut to the goal left; a credit equal to it shows no message.
void show_credit_limit(console& screen, amount typed, amount goal_before, amount allowed,
                       const credit_messages& messages) {
  // With a goal of 198, typing 500 shows the reduced line alone, 120.50 the allowed line alone and
  // 198 neither. The second test needs a cut credit to equal the goal exactly, although the two
  // come from different estimates.
  if (typed > goal_before) {
    screen.move_cursor(question_row, messages.reduced_column);
    screen.show_items({std::string("The credit is reduced to the amount of your income tax - "),
                       picture{std::string(messages.amount_picture), {allowed}}});
  }
  if (allowed != goal_before) {
    screen.move_cursor(question_row, messages.allowed_column);
    screen.show_items({std::string("The credit is allowed entirely - "),
                       picture{std::string(messages.amount_picture), {allowed}}});
  }
}

void take_elderly_credit(console& screen, rules::estimate_answers& answers) {
  const amount goal_before = rules::estimate_of(answers).goal.after_care_credit;
  const amount typed = amount_answer(question_step(screen, elderly_amount_question));
  answers.credits.elderly_credit = typed;
  const rules::estimate found = rules::estimate_of(answers);
  show_credit_limit(screen, typed, goal_before, found.credits.elderly_credit, elderly_messages);
  // Row 13 is cleared from column 4 here, wider than the adjusting pause clears it.
  screen.show_at(13, 21, adjusting_message);
  standalone_pause(screen, 14, 29);
  show_goal(screen, found.goal.after_elderly_credit);
  clear_to_frame(screen, question_row, 4);
  clear_to_frame(screen, 13, 4);
  clear_to_frame(screen, 14, 29);
}

// The goal so lowered is shown by the next section as its first step.
void take_other_credits(console& screen, rules::estimate_answers& answers) {
  const amount goal_before = rules::estimate_of(answers).goal.after_elderly_credit;
  const amount typed = amount_answer(question_step(screen, other_credits_amount_question));
  answers.credits.other_credits = typed;
  const rules::estimate found = rules::estimate_of(answers);
  show_credit_limit(screen, typed, goal_before, found.credits.other_credits, other_credit_messages);
  adjusting_pause(screen, 13);
  // The adjusting pause clears its own rows, which leaves the message row.
  clear_span(screen, {question_row, 6, 73});
}

}  // namespace

void ask_credits_section(console& screen, rules::estimate_answers& answers) {
  section_banner(screen, {"Preparing to accept Credits Against Tax Information.", 15, 13, 27});
  // An empty answer takes the offered No. A declined credit adds nothing to the answers, so later
  // estimates count none.
  if (!is_no_answer(question_step(screen, care_question))) take_care_credit(screen, answers);
  if (!is_no_answer(question_step(screen, elderly_question))) take_elderly_credit(screen, answers);
  if (!is_no_answer(question_step(screen, other_credits_question)))
    take_other_credits(screen, answers);
}

}  // namespace morvane::income
