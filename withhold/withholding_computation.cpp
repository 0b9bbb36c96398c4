#include "withholding_computation.h"

#include <cstddef>

#include "goal_accumulation.h"
#include "layout.h"
#include "status_panel.h"
#include "withholding_tables.h"

namespace morvane::withhold {

namespace {

amount regular_withholding_of(withholding_values& values) {
  const rules::withholding_brackets& brackets =
      rules::brackets_of(values.pay_period, values.rate_set);
  values.allowance_amount = rules::allowance_per_exemption(values.pay_period) * values.exemptions;
  if (values.allowance_amount > values.total_pay) values.allowance_amount = values.total_pay;
  values.taxable_wages = values.total_pay - values.allowance_amount;
  if (brackets[0].upper_limit >= values.taxable_wages) return 0;
  // The top bracket has no upper limit: wages above its listed 1,000,000 stay in it.
  std::size_t bracket = 1;
  while (bracket + 1 < brackets.size() && brackets[bracket].upper_limit < values.taxable_wages) {
    ++bracket;
  }
  const amount above_lower_limit = values.taxable_wages - brackets[bracket - 1].upper_limit;
  const amount at_rate = above_lower_limit * rules::withholding_tables_1987.bracket_rate[bracket];
  return at_rate + brackets[bracket].base_tax;
}

}  // namespace

void figure_regular_withholding(withholding_values& values) {
  values.regular_withholding = regular_withholding_of(values);
}

void compute_withholding(console& screen, withholding_values& values) {
  figure_regular_withholding(values);
  show_panel_amount(screen, 4, values.regular_withholding);
  values.extra_requested = values.extra_tax;
  const bool limited = values.regular_withholding + values.extra_tax >= values.total_pay;
  if (limited) {
    values.extra_tax = values.total_pay - values.regular_withholding;
    screen.show_at(12, 5,
                   "Total Withholding is limited to total pay (Extra tax is being reduced.)");
  }
  const amount total_withholding = values.regular_withholding + values.extra_tax;
  show_panel_amount(screen, 5, values.extra_tax);
  show_panel_amount(screen, 6, total_withholding);
  show_panel_amount(screen, 7, total_withholding * values.period_count);
  show_percentage_status(screen, values);
  if (values.extra_requested != values.extra_tax) {
    standalone_pause(screen, 13, 29);
    clear_to_frame(screen, 12, 5);
    clear_to_frame(screen, 13, 29);
  } else if (limited) {
    // The extra already made the total equal to the pay: nothing was lowered, nothing to wait
    // for, but the message must not stay beside the next question.
    clear_to_frame(screen, 12, 5);
  }
}

}  // namespace morvane::withhold
