// The fifth step of an estimate, asked nothing: taxable income, and the tax from the rate
// schedules with the 28% maximum rate on net capital gains.
#pragma once

#include "amount.h"
#include "console.h"
#include "estimate_values.h"

namespace morvane::income {

struct schedule_tax {
  amount tax;
  int row;  // the bracket the income fell in
};

// The tax on `income` from schedule 1 to 4. The top bracket has no upper limit: the schedules are
// continuous, so its rate goes on above its bound.
schedule_tax schedule_lookup(int schedule, amount income);

// The schedule of a filing status: a qualifying widow(er) uses the joint one. A fractional status
// goes to the nearest whole one, an exact half upward, and a status that comes to 5 that way is
// taken as a qualifying widow(er)'s.
int schedule_of(amount filing_status);

void compute_tax_section(console& screen, estimate_values& estimate);

}  // namespace morvane::income
