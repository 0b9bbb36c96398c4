#include "withholding_computation.h"

#include "goal_accumulation.h"
#include "layout.h"
#include "status_panel.h"

namespace morvane::withhold {

rules::withholding_criteria criteria_of(const withholding_values& values) {
  return {.period = values.pay_period,
          .marital = values.marital_choice,
          .exemptions = values.exemptions,
          .total_pay = values.total_pay,
          .extra_requested = values.extra_tax,
          .period_count = values.period_count};
}

rules::withholding_result compute_withholding(console& screen, withholding_values& values) {
  const rules::withholding_result result =
      rules::withholding_of(criteria_of(values), values.goal_tax);
  values.allowance_amount = result.allowance_amount;
  values.taxable_wages = result.taxable_wages;
  values.regular_withholding = result.regular_withholding;
  show_panel_amount(screen, 4, values.regular_withholding);
  values.extra_requested = values.extra_tax;
  values.extra_tax = result.extra_tax;
  if (result.limited_to_pay) {
    screen.show_at(12, 5,
                   "Total Withholding is limited to total pay (Extra tax is being reduced.)");
  }
  show_panel_amount(screen, 5, result.extra_tax);
  show_panel_amount(screen, 6, result.total_withholding);
  show_panel_amount(screen, 7, result.total_times_periods);
  show_percentage_status(screen, values.goal_tax, result);
  if (values.extra_requested != values.extra_tax) {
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
