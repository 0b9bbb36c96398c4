// Taxable income of 1987 and the tax on it from the rate schedules, with the maximum rate on net
// capital gains.
#pragma once

#include "amount.h"

namespace morvane::rules {

struct schedule_tax {
  amount tax;
  int row;  // the bracket the income fell in
};

// The tax on `income` from schedule 1 to 4. The top bracket has no upper limit: the schedules are
// continuous, so its rate goes on above its bound.
schedule_tax schedule_lookup(int schedule, amount income);

// The schedule of the filing status as typed: a qualifying widow(er) uses the joint one. A
// fractional answer goes to the nearest whole status, an exact half upward, and one that comes to
// 5 that way is taken as a qualifying widow(er)'s.
int schedule_of_status_answer(amount status_answer);

// Adjusted gross income less the deduction used and the exemptions; none below a cent.
amount taxable_income_of(amount adjusted_gross_income, amount deduction_used,
                         amount exemptions_total);

struct tax_base {
  amount adjusted_gross_income;
  amount deduction_used;  // the itemized deductions or the standard deduction
  amount exemptions_total;
  amount filing_status_answer;  // as typed
  amount capital_gain;
  amount capital_gain_distributions;
  amount other_gains;
};

struct income_tax {
  amount taxable_income;
  int schedule;
  amount tax;
  // The maximum rate on gains: they are worked out only when there is taxable income, the rest
  // only when the rate applies.
  amount net_gains;
  amount income_less_gains;
  amount tax_on_rest;
};

// Taxable income, then its tax from the schedule of the filing status; with net gains in a
// bracket above 28%, the gains taxed at 28% and the rest from the schedule, when that is less.
income_tax income_tax_of(const tax_base& base);

}  // namespace morvane::rules
