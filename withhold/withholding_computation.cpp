#include "withholding_computation.h"

#include "goal_accumulation.h"
#include "layout.h"
#include "status_panel.h"

namespace morvane::withhold {

rules::withholding_result compute_withholding(console& screen, const income_source& source,
                                              amount goal_tax) {
  const rules::withholding_result result = rules::withholding_of(source.criteria, goal_tax);
  show_panel_amount(screen, 4, result.regular_withholding);
  if (result.limited_to_pay) {
    screen.show_at(12, 5,
                   "Total Withholding is limited to total pay (Extra tax is being reduced.)");
  }
  show_panel_amount(screen, 5, result.extra_tax);
  show_panel_amount(screen, 6, result.total_withholding);
  show_panel_amount(screen, 7, result.total_times_periods);
  show_percentage_status(screen, goal_tax, result);
  if (source.criteria.extra_requested != result.extra_tax) {
    standalone_pause(screen, 13, 29);
    clear_to_frame(screen, 12, 5);
    clear_to_frame(screen, 13, 29);
  } else if (result.limited_to_pay) {
    // The extra already made the total equal to the pay: nothing was lowered, nothing to wait
    // for, but the message must not stay beside the next question.
    clear_to_frame(screen, 12, 5);
  }
  return result;
}

}  // namespace morvane::withhold
