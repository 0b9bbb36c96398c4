// The 1987 percentage method for one pay period: the allowance for the exemptions claimed, the
// wages left taxable, the withholding of their bracket, and the extra asked for on top of it,
// lowered so that the total withheld takes no more than the pay.
#pragma once

#include "amount.h"
#include "withholding_choices.h"

namespace morvane::rules {

// What one estimate rests on: the answers that describe an income source.
struct withholding_criteria {
  pay_period period{};
  marital_choice marital{};
  amount exemptions = 0;  // not below 0
  amount total_pay = 0;   // above 0
  amount extra_requested = 0;
  amount period_count = 0;
};

struct withholding_result {
  amount allowance_amount = 0;
  amount taxable_wages = 0;
  amount regular_withholding = 0;
  amount extra_tax = 0;          // the extra after the limit to the pay
  bool limited_to_pay = false;   // the regular withholding and the extra reached the pay
  amount total_withholding = 0;  // of one pay period
  amount total_times_periods = 0;
  amount period_percent = 0;  // of the goal, 0 without one
};

// The allowance of the exemptions in one pay period, never more than the pay.
amount allowance_amount_of(pay_period period, amount exemptions, amount total_pay);

// The tax of the bracket the taxable wages fall in; wages equal to a bracket's upper limit fall in
// that bracket. The top bracket has no upper limit: wages above its listed 1,000,000 stay in it.
amount regular_withholding_of(pay_period period, rate_set rates, amount taxable_wages);

// Whether the withholding with the extra reaches the pay; the extra is then what the regular
// withholding leaves of the pay.
bool reaches_pay(amount regular_withholding, amount extra, amount total_pay);

// The whole computation of one estimate, against the goal of the run.
withholding_result withholding_of(const withholding_criteria& criteria, amount goal_tax);

}  // namespace morvane::rules
