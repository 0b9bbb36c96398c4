/*
 * Checks the cap with credits above, at and below the goal, and with negative amounts.
 */
#include "credit_limit.h"

#include <gtest/gtest.h>

namespace morvane::rules {
namespace {

TEST(CreditWithinGoal, IsCutToTheGoalLeft) {
  struct row {
    float credit, goal_tax;
    float allowed;
  };
  // The last row's credit of 100 becomes its goal, -20.
  const row table[] = {
      {500, 300, 300}, {300, 300, 300}, {12000, 20000, 12000}, {-50, 100, -50}, {100, -20, -20},
  };
  for (const row& each : table) {
    EXPECT_EQ(credit_within_goal(each.credit, each.goal_tax), each.allowed)
        << each.credit << " on " << each.goal_tax;
  }
}

}  // namespace
}  // namespace morvane::rules
