// The 1987 percentage-method withholding tables, held as one list of numbers and loaded at start.
#pragma once

#include <array>

#include "amount.h"
#include "withholding_values.h"

namespace morvane::withhold {

// For pay periods 1 to 8, rate set single then married, brackets 1 to 6: the upper limit, then
// the base tax; then the allowance per exemption of each period; then the rate of each bracket.
inline constexpr int withholding_number_count =
    pay_period_count * rate_set_count * bracket_count * 2 + pay_period_count + bracket_count;
extern const std::array<amount, withholding_number_count> withholding_numbers;

void load_withholding_tables(withholding_tables& tables);

}  // namespace morvane::withhold
