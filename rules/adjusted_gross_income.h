// Adjusted gross income of 1987: total income less the adjustments, and the three limits of the
// itemized deductions taken from it.
#pragma once

#include "amount.h"

namespace morvane::rules {

// The adjustments with one more in them.
amount adjustments_total_with(amount adjustments_total, amount adjustment);

struct percentage_limits {
  amount limit_2_percent;
  amount limit_7_5_percent;
  amount limit_10_percent;
};

// The shares of adjusted gross income above which the itemized deductions count; none when it is
// not above 0.
percentage_limits percentage_limits_of(amount adjusted_gross_income);

struct adjusted_income {
  amount adjustments_total;
  amount adjusted_gross_income;
  percentage_limits limits;
};

// Adjusted gross income once the IRA deduction joins the other adjustments.
adjusted_income adjusted_income_of(amount total_income, amount other_adjustments,
                                   amount ira_deduction);

}  // namespace morvane::rules
