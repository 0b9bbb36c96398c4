// The values the withholding estimator keeps for its whole run: the goal, the tables, the answers
// that describe the current income source, and the results worked out from them.
#pragma once

#include <array>
#include <string>

#include "amount.h"

namespace morvane::withhold {

inline constexpr int pay_period_count = 8;
inline constexpr int rate_set_count = 2;
inline constexpr int bracket_count = 6;

struct withholding_bracket {
  amount upper_limit = 0;
  amount base_tax = 0;  // the tax at the bracket's lower limit
};

struct withholding_tables {
  // By pay period, then rate set (single, married), then bracket.
  std::array<std::array<std::array<withholding_bracket, bracket_count>, rate_set_count>,
             pay_period_count>
      brackets{};
  std::array<amount, pay_period_count> allowance_per_period{};
  std::array<amount, bracket_count> bracket_rate{};
};

struct withholding_values {
  amount goal_tax = 0;  // 0 or less: no goal
  withholding_tables tables;

  bool questions_asked = false;  // the first form has been answered in this run
  bool new_source = false;
  bool same_period = false;

  std::string source_name;
  // The two choices are whole numbers: fractions are refused when they are answered.
  int marital_choice = 0;  // 1 single, 2 married, 3 married at single rates
  int rate_set = 0;        // 1 single rates, 2 married rates
  std::string exemption_default;
  amount exemptions = 0;
  int pay_period = 0;  // 1 weekly to 8 daily or miscellaneous
  amount total_pay = 0;
  amount extra_tax = 0;        // after the limit to the pay
  amount extra_requested = 0;  // before the limit of the current computation
  amount max_periods = 0;
  amount period_count = 0;

  amount allowance_amount = 0;
  amount taxable_wages = 0;
  amount regular_withholding = 0;
  amount period_percent = 0;
  amount accumulated_amount = 0;
};

}  // namespace morvane::withhold
