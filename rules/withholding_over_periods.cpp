/*
 * Scales the two parts of one pay period's withholding to the estimate's periods.
 */
#include "withholding_over_periods.h"

namespace morvane::rules {

withholding_over_periods withholding_over_periods_of(const withholding_result& estimate,
                                                     amount period_count) {
  // The total comes already multiplied, so period_count must match the estimate's own.
  return {.regular = estimate.regular_withholding * period_count,
          .extra = estimate.extra_tax * period_count,
          .total = estimate.total_times_periods};
}

}  // namespace morvane::rules
