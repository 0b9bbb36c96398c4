/*
 * Asks whether to keep an estimate, adds it to the run's total on a yes, and redraws the total
 * with its share of the goal. The sum comes first, so both figures on the panel already include
 * the new estimate; any other answer shows the old total again.
 */
#include "accumulation.h"

#include "goal_percentages.h"
#include "goal_questions.h"
#include "question.h"
#include "status_panel.h"
#include "withholding_goal.h"

namespace morvane::withhold {

void ask_accumulate(console& screen, run_totals& totals, const rules::withholding_result& estimate,
                    const std::string& goal_line) {
  const std::string answer =
      goal_line.empty() ? question_step(screen, accumulate_question)
                        : question_step(screen, accumulate_question_with(goal_line).asked());
  if (is_yes_answer(answer)) {
    totals.accumulated_amount =
        rules::accumulated_amount_with(totals.accumulated_amount, estimate.total_times_periods);
  }
  show_panel_amount(screen, panel_row::accumulated_amount, totals.accumulated_amount);
  const bool shown = shows_accumulated_percent(totals.goal_tax, estimate.period_percent,
                                               totals.accumulated_amount);
  show_goal_percent(
      screen, panel_row::accumulated_amount, shown,
      shown ? rules::percent_of_goal(totals.accumulated_amount, totals.goal_tax) : amount{0});
}

}  // namespace morvane::withhold
