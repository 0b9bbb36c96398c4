/*
 * Checks the gate for the goal percentages against a table of goals and shares, with no screen
 * involved.
 */
#include "goal_percentages.h"

#include <gtest/gtest.h>

namespace morvane::withhold {
namespace {

TEST(GoalPercentages, StandOnlyAgainstAGoalAndBelowWhatThePictureHolds) {
  struct shown_case {
    amount goal_tax;
    amount period_percent;
    bool shown;
  };
  const shown_case cases[] = {
      {2000, 94.43f, true},   {20, 9442.94f, true}, {20, 9998.99f, true}, {10, 9999, false},
      {10, 18885.88f, false}, {0, 0, false},        {-150, 0, false},
  };
  // 9998.99 stands and 9999 does not, so the limit itself is excluded; without a goal even 0 is
  // refused.
  for (const shown_case& each : cases) {
    EXPECT_EQ(shows_goal_percentages(each.goal_tax, each.period_percent), each.shown)
        << each.goal_tax << " " << each.period_percent;
  }
}

}  // namespace
}  // namespace morvane::withhold
