#include "tax_tables.h"

#include <gtest/gtest.h>

namespace morvane::rules {
namespace {

// Each bracket's tax at its lower bound is the tax of the bracket below at that bound: a wrong
// figure in the schedules breaks the chain.
TEST(TaxTables, RateSchedulesAreContinuous) {
  for (int schedule = 0; schedule < schedule_count; ++schedule) {
    const rate_schedule& brackets = rate_schedules[static_cast<std::size_t>(schedule)];
    for (std::size_t row = 2; row + 1 < brackets.size(); ++row) {
      const bracket& below = brackets[row];
      const float width = below.upper_bound - brackets[row - 1].upper_bound;
      EXPECT_NEAR(width * below.rate + below.tax_at_lower_bound,
                  brackets[row + 1].tax_at_lower_bound, 0.01)
          << "schedule " << schedule + 1 << " row " << row + 1;
    }
    EXPECT_EQ(brackets[4].rate, 0.28f) << "the 28% bracket compares equal to the 28% rate";
  }
}

// Each limit is the full limit phased out linearly, taken at the middle of its step.
TEST(TaxTables, IraLimitsFollowThePhaseOut) {
  const float full[] = {2000, 2250, 4000};
  const float start[] = {25000, 40000, 40000};
  for (int row = 0; row < ira_table_rows; ++row) {
    const auto& entries = ira_limit_table[static_cast<std::size_t>(row)];
    EXPECT_EQ(entries[0].income_bound, start[row]);
    EXPECT_EQ(entries[0].limit, full[row]);
    for (std::size_t entry = 1; entry + 1 < entries.size(); ++entry) {
      const float middle = entries[entry].income_bound - 500;
      const float expected = full[row] * (start[row] + 10000 - middle) / 10000;
      EXPECT_NEAR(entries[entry].limit, expected, 0.5) << "row " << row + 1 << " entry " << entry;
      EXPECT_EQ(entries[entry].income_bound, start[row] + 1000 * static_cast<float>(entry));
    }
    EXPECT_EQ(entries.back().income_bound, 1000000);
    EXPECT_EQ(entries.back().limit, 0);
  }
}

}  // namespace
}  // namespace morvane::rules
