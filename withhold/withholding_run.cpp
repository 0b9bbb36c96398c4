#include "withholding_run.h"

#include <string>

#include "clock.h"
#include "goal_accumulation.h"
#include "layout.h"
#include "printed_estimate.h"
#include "source_entry.h"
#include "status_panel.h"
#include "withholding_computation.h"

namespace morvane::withhold {

void withholding_run(console& screen, files& disk, withholding_values& values) {
  show_title_line(screen,
                  std::string(25, ' ') + "1987 WITHHOLDING TAX ESTIMATOR" + std::string(23, ' '));
  clear_to_frame(screen, 12, 4);
  show_panel_labels(screen);
  show_panel_amount(screen, 8, values.goal_tax);
  do {
    if (!values.questions_asked) {
      values.accumulated_amount = 0;
      ask_first_form(screen, values);
      values.questions_asked = true;
    } else {
      ask_same_as_last(screen, values);
    }
    const rules::withholding_result estimate = compute_withholding(screen, values);
    ask_accumulate(screen, values, estimate);
    if (ask_to_print(screen)) print_withholding_estimate(screen, disk, values, date_text());
  } while (ask_other_wages(screen));
  for (int row = 2; row <= 9; ++row) clear_to_frame(screen, row, 5);
  values.questions_asked = false;
}

}  // namespace morvane::withhold
