// The two tax tables of 1987 that the estimator applies: the rate schedules and the reduced IRA
// deduction limits.
#pragma once

#include <array>

#include "amount.h"

namespace morvane::rules {

// One bracket: the tax on income up to `upper_bound` is the tax at the previous row's bound plus
// `rate` times the income above that bound.
struct bracket {
  amount upper_bound;
  amount tax_at_lower_bound;
  amount rate;
};

inline constexpr int schedule_count = 4;  // 1 single, 2 joint, 3 head of household, 4 separate
inline constexpr int bracket_rows = 7;    // row 0 holds zeros, the lower bound of row 1

using rate_schedule = std::array<bracket, bracket_rows>;

// Indexed by schedule - 1, then by row.
extern const std::array<rate_schedule, schedule_count> rate_schedules;

struct ira_limit {
  amount income_bound;  // the limit applies to incomes up to this bound
  amount limit;
};

inline constexpr int ira_table_rows = 3;  // 1 one IRA, 2 with a spousal IRA, 3 two IRAs
inline constexpr int ira_table_entries = 12;

// Indexed by table row - 1, then by entry - 1.
extern const std::array<std::array<ira_limit, ira_table_entries>, ira_table_rows> ira_limit_table;

}  // namespace morvane::rules
