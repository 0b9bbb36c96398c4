// The values the withholding estimator keeps for its whole run: the goal, the answers that
// describe the current income source, and the results worked out from them.
#pragma once

#include <string>

#include "amount.h"
#include "withholding_choices.h"

namespace morvane::withhold {

struct withholding_values {
  amount goal_tax = 0;  // 0 or less: no goal

  bool questions_asked = false;  // the first form has been answered in this run
  bool new_source = false;
  bool same_period = false;

  std::string source_name;
  // The two choices are whole numbers: fractions are refused when they are answered.
  rules::marital_choice marital_choice{};
  rules::rate_set rate_set{};
  std::string exemption_default;
  amount exemptions = 0;
  rules::pay_period pay_period{};
  amount total_pay = 0;
  amount extra_tax = 0;        // after the limit to the pay
  amount extra_requested = 0;  // before the limit of the current computation
  amount max_periods = 0;
  amount period_count = 0;

  amount allowance_amount = 0;
  amount taxable_wages = 0;
  amount regular_withholding = 0;
  amount accumulated_amount = 0;
};

}  // namespace morvane::withhold
