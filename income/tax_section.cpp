#include "tax_section.h"

#include <algorithm>

#include "number.h"
#include "summary_panel.h"
#include "tax_tables.h"

namespace morvane::income {

namespace {

constexpr amount capital_gains_rate = 0.28f;

}  // namespace

schedule_tax schedule_lookup(int schedule, amount income) {
  const rules::rate_schedule& brackets =
      rules::rate_schedules[static_cast<std::size_t>(schedule - 1)];
  int row = 1;
  while (row < rules::bracket_rows - 1 &&
         !(brackets[static_cast<std::size_t>(row)].upper_bound > income)) {
    ++row;
  }
  const rules::bracket& found = brackets[static_cast<std::size_t>(row)];
  const amount lower_bound = brackets[static_cast<std::size_t>(row - 1)].upper_bound;
  const amount above_bound = income - lower_bound;
  const amount tax_above = above_bound * found.rate;
  return {tax_above + found.tax_at_lower_bound, row};
}

int schedule_of(amount filing_status) {
  const amount status = filing_status == 5 ? 2.0f : filing_status;
  const int whole = static_cast<int>(round_to_integer(status));
  if (whole == 5) return 2;
  return std::clamp(whole, 1, rules::schedule_count);
}

void compute_tax_section(console& screen, estimate_values& estimate) {
  tax_values& tax = estimate.tax;
  const income_items& income = estimate.income;
  const amount after_deduction =
      estimate.adjustments.adjusted_gross_income - estimate.itemized.deduction_used;
  tax.taxable_income = after_deduction - estimate.filing.exemptions_total;
  if (tax.taxable_income < 0.01f) tax.taxable_income = 0;
  show_panel_amount(screen, panel_row::taxable_income, tax.taxable_income);
  show_panel_marker(screen, panel_row::tax_needed, asking_marker);

  const int schedule = schedule_of(estimate.filing.filing_status);
  tax.schedule_row = static_cast<amount>(schedule);
  if (tax.taxable_income == 0) {
    tax.tax = 0;
  } else {
    const schedule_tax regular = schedule_lookup(schedule, tax.taxable_income);
    tax.tax = regular.tax;
    tax.net_gains = income.capital_gain + income.capital_gain_distributions + income.other_gains;
    const amount bracket_rate = rules::rate_schedules[static_cast<std::size_t>(schedule - 1)]
                                                     [static_cast<std::size_t>(regular.row)]
                                                         .rate;
    if (tax.net_gains > 0 && bracket_rate > capital_gains_rate) {
      tax.income_less_gains = tax.taxable_income - tax.net_gains;
      tax.tax_on_rest = schedule_lookup(schedule, tax.income_less_gains).tax;
      const amount gains_tax = tax.net_gains * capital_gains_rate;
      // A maximum rate never raises the tax it caps.
      tax.tax = std::min(tax.tax, gains_tax + tax.tax_on_rest);
    }
  }
  show_panel_amount(screen, panel_row::tax_needed, tax.tax);
  estimate.goal_tax = tax.tax;
}

}  // namespace morvane::income
