// One pay period's withholding extended through the periods of the estimate: the regular
// withholding, the extra and their total, each times the number of periods.
#pragma once

#include "amount.h"
#include "percentage_method.h"

namespace morvane::rules {

struct withholding_over_periods {
  amount regular = 0;
  amount extra = 0;
  amount total = 0;  // the total of one period times the periods, not the sum of the two above
};

withholding_over_periods withholding_over_periods_of(const withholding_result& estimate,
                                                     amount period_count);

}  // namespace morvane::rules
