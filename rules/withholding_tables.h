// The 1987 percentage-method withholding tables: for each pay period and rate set the brackets of
// taxable wages, the allowance of one exemption in each pay period, and the rate of each bracket.
#pragma once

#include <array>

#include "amount.h"
#include "withholding_choices.h"

namespace morvane::rules {

inline constexpr int bracket_count = 6;

struct withholding_bracket {
  amount upper_limit = 0;
  amount base_tax = 0;  // the tax at the bracket's lower limit
};
// Bracket 1 covers the wages above 0; the last one's upper limit, 1,000,000, stands for none.
using withholding_brackets = std::array<withholding_bracket, bracket_count>;

struct withholding_tables {
  // By pay period, then rate set, then bracket.
  std::array<std::array<withholding_brackets, rate_set_count>, pay_period_count> brackets{};
  std::array<amount, pay_period_count> allowance_per_period{};
  std::array<amount, bracket_count> bracket_rate{};
};

extern const withholding_tables withholding_tables_1987;

const withholding_brackets& brackets_of(pay_period period, rate_set rates);
amount allowance_per_exemption(pay_period period);

}  // namespace morvane::rules
