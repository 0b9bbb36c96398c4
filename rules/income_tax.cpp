/*
 * Works out taxable income and the tax on it. The filing status answer picks a rate schedule, and
 * a lookup in that schedule gives both the tax and the bracket reached. The bracket's rate then
 * decides whether net gains are split off and taxed at the maximum rate, with a second lookup for
 * the rest.
 */
#include "income_tax.h"

#include <algorithm>

#include "filing_status.h"
#include "law_1987.h"
#include "tax_tables.h"

namespace morvane::rules {

namespace {

// Schedules are numbered from 1 and the table from 0, so the number must be from 1 to
// schedule_count.
const rate_schedule& brackets_of(int schedule) {
  return rate_schedules[static_cast<std::size_t>(schedule - 1)];
}

}  // namespace

schedule_tax schedule_lookup(int schedule, amount income) {
  const rate_schedule& brackets = brackets_of(schedule);
  // Row 0 serves only as the lower bound of row 1. For a single filer 5560 passes the bound of
  // 1800 and stops in row 2: 198 + 3760 x .15 = 762.
  int row = 1;
  // Income exactly on a bound moves to the next row with the same tax. Stopping at the last row
  // lets its rate run on.
  while (row < bracket_rows - 1 &&
         !(brackets[static_cast<std::size_t>(row)].upper_bound > income)) {
    ++row;
  }
  const bracket& found = brackets[static_cast<std::size_t>(row)];
  const amount lower_bound = brackets[static_cast<std::size_t>(row - 1)].upper_bound;
  const amount above_bound = income - lower_bound;
  const amount tax_above = above_bound * found.rate;
  return {tax_above + found.tax_at_lower_bound, row};
}

int schedule_of_status_answer(amount status_answer) {
  // Answers outside 1 to 5 go to the nearest end of the schedules.
  if (!(status_answer >= 0.5f)) return 1;
  if (status_answer >= 5.5f) return schedule_count;
  // Exact in double for every float of this range.
  const int whole = static_cast<int>(static_cast<double>(status_answer) + 0.5);
  switch (filing_status_of(static_cast<amount>(whole))) {
    case filing_status::married_joint:
    case filing_status::qualifying_widow:
      return 2;
    case filing_status::head_of_household:
      return 3;
    case filing_status::married_separate:
      return 4;
    case filing_status::single:
    case filing_status::unlisted:
      break;
  }
  return 1;
}

amount taxable_income_of(amount adjusted_gross_income, amount deduction_used,
                         amount exemptions_total) {
  const amount after_deduction = adjusted_gross_income - deduction_used;
  const amount taxable_income = after_deduction - exemptions_total;
  // The exact zero is what income_tax_of tests for to skip the schedules.
  return taxable_income < smallest_amount ? 0.0f : taxable_income;
}

income_tax income_tax_of(const tax_base& base) {
  income_tax found{};
  found.taxable_income =
      taxable_income_of(base.adjusted_gross_income, base.deduction_used, base.exemptions_total);
  found.schedule = schedule_of_status_answer(base.filing_status_answer);
  if (found.taxable_income == 0) {
    found.tax = 0;
    return found;
  }
  const schedule_tax regular = schedule_lookup(found.schedule, found.taxable_income);
  found.tax = regular.tax;
  found.net_gains = base.capital_gain + base.capital_gain_distributions + base.other_gains;
  const amount bracket_rate =
      brackets_of(found.schedule)[static_cast<std::size_t>(regular.row)].rate;
  // At 28% or less the split would save nothing. A single filer with 40000 taxable, 10000 of it
  // gains, pays 6354 + 2800 = 9154 instead of 9854.
  if (found.net_gains > 0 && bracket_rate > capital_gains_rate) {
    found.income_less_gains = found.taxable_income - found.net_gains;
    found.tax_on_rest = schedule_lookup(found.schedule, found.income_less_gains).tax;
    const amount gains_tax = found.net_gains * capital_gains_rate;
    // A maximum rate never raises the tax it caps.
    found.tax = std::min(found.tax, gains_tax + found.tax_on_rest);
  }
  return found;
}

}  // namespace morvane::rules
