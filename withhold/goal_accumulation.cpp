/*
 * Fills the percentage column of the status panel and asks the questions that close an estimate.
 * The accumulated amount lives in the caller's run_totals, so it grows from one estimate to the
 * next.
 */
#include "goal_accumulation.h"

#include "goal_questions.h"
#include "law_1987.h"
#include "layout.h"
#include "number.h"
#include "picture.h"
#include "question.h"
#include "status_panel.h"
#include "withholding_goal.h"

namespace morvane::withhold {

namespace {

constexpr double widest_percent = 9999;

// A percentage that is not shown is blanked, so that no earlier one stays beside the new amounts;
// one too wide for "####%" is not shown.
void show_percent(console& screen, int row, bool shown, amount percent) {
  // Rounding comes before the comparison because the picture shows whole percents: 9999.4 still
  // fits as 9999, while 9999.6 would need five digits.
  if (shown && round_to_integer(percent) <= widest_percent) {
    screen.show_at(row, percent_field_column, format_picture(percent_picture, {percent}));
  } else {
    clear_span(screen, {row, percent_field_column, static_cast<int>(percent_picture.size())});
  }
}

}  // namespace

void show_percentage_status(console& screen, amount goal_tax,
                            const rules::withholding_result& estimate) {
  // The estimate's own percentage decides for both rows, so the goal's 100% vanishes together with
  // it.
  const bool shown = rules::shows_goal_percentages(goal_tax, estimate.period_percent);
  show_percent(screen, 7, shown, estimate.period_percent);
  show_percent(screen, 8, shown, rules::goal_percent);
}

void ask_accumulate(console& screen, run_totals& totals,
                    const rules::withholding_result& estimate) {
  if (is_yes_answer(question_step(screen, accumulate_question))) {
    totals.accumulated_amount =
        rules::accumulated_amount_with(totals.accumulated_amount, estimate.total_times_periods);
  }
  // Shown after a refusal too, when the sum is unchanged: 0.00 if nothing was kept yet.
  show_panel_amount(screen, 9, totals.accumulated_amount);
  const bool shown = rules::shows_goal_percentages(totals.goal_tax, estimate.period_percent) &&
                     totals.accumulated_amount > 0;
  // percent_of_goal is called only when the percentage is shown, which keeps a goal of zero out of
  // the division.
  show_percent(
      screen, 9, shown,
      shown ? rules::percent_of_goal(totals.accumulated_amount, totals.goal_tax) : amount{0});
}

bool ask_to_print(console& screen) {
  // Asks for a no rather than a yes, so an unrecognised answer such as "X" prints.
  return !is_no_answer(question_step(screen, print_question));
}

bool ask_other_wages(console& screen) {
  clear_to_frame(screen, 12, 4);
  return is_yes_answer(question_step(screen, other_wages_question));
}

}  // namespace morvane::withhold
