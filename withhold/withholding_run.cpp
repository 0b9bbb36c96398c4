/*
 * Makes one estimate after another until the user has no other wages to estimate. Each round
 * gathers answers into source, computes from them and the goal, then offers accumulation and
 * printing. The caller owns source and totals, so they outlast the run.
 */
#include "withholding_run.h"

#include <string>

#include "accumulation.h"
#include "clock.h"
#include "estimate_end_questions.h"
#include "extra_for_goal_line.h"
#include "layout.h"
#include "printed_estimate.h"
#include "source_entry.h"
#include "status_panel.h"
#include "withholding_computation.h"

namespace morvane::withhold {

void withholding_run(console& screen, files& disk, income_source& source, run_totals& totals) {
  show_title_line(screen,
                  std::string(25, ' ') + "1987 WITHHOLDING TAX ESTIMATOR" + std::string(23, ' '));
  clear_to_frame(screen, 12, 4);
  show_panel_labels(screen);
  show_panel_amount(screen, panel_row::goal_tax, totals.goal_tax);
  do {
    if (!totals.questions_asked) {
      totals.accumulated_amount = 0;
      ask_first_form(screen, source, totals);
      totals.questions_asked = true;
    } else {
      ask_same_as_last(screen, source, totals);
    }
    const rules::withholding_result estimate = compute_withholding(screen, source, totals.goal_tax);
    // The extra for the goal line is worked out before ask_accumulate is entered, so it rests on
    // totals as they stood before that call.
    ask_accumulate(screen, totals, estimate,
                   extra_for_goal_line(source, totals, source.criteria.period_count));
    if (ask_to_print(screen)) {
      print_withholding_estimate(screen, disk, source, estimate, date_text());
    }
    // An extra lowered to fit the pay is the one the next estimate keeps.
    source.criteria.extra_requested = estimate.extra_tax;
  } while (ask_other_wages(screen));
  for (int row = 2; row <= 9; ++row) clear_to_frame(screen, row, 5);
  // Makes the next run start with the first form and a zero accumulated amount.
  totals.questions_asked = false;
}

}  // namespace morvane::withhold
