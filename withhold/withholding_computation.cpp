#include "withholding_computation.h"

#include "goal_percentages.h"
#include "layout.h"
#include "notice_places.h"
#include "status_panel.h"

namespace morvane::withhold {

namespace {

constexpr int limited_notice_column = 5;

}  // namespace

rules::withholding_result compute_withholding(console& screen, const income_source& source,
                                              amount goal_tax) {
  const rules::withholding_result result = rules::withholding_of(source.criteria, goal_tax);
  show_panel_amount(screen, panel_row::regular_withholding, result.regular_withholding);
  if (result.limited_to_pay) {
    screen.show_at(notice_row, limited_notice_column,
                   "Total Withholding is limited to total pay (Extra tax is being reduced.)");
  }
  show_panel_amount(screen, panel_row::extra_tax, result.extra_tax);
  show_panel_amount(screen, panel_row::total_withholding, result.total_withholding);
  show_panel_amount(screen, panel_row::total_times_periods, result.total_times_periods);
  show_percentage_status(screen, goal_tax, result);
  if (source.criteria.extra_requested != result.extra_tax) {
    pause_under_notice(screen, limited_notice_column);
  } else if (result.limited_to_pay) {
    // The extra already made the total equal to the pay: nothing was lowered, nothing to wait
    // for, but the message must not stay beside the next question.
    clear_to_frame(screen, notice_row, limited_notice_column);
  }
  return result;
}

}  // namespace morvane::withhold
