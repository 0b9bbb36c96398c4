/*
 * Runs credits above, equal to and below the goal through the cap and checks both flags along with
 * the amount.
 */
#include "credit_limit.h"

#include <gtest/gtest.h>

namespace morvane::rules {
namespace {

TEST(CreditWithinGoal, IsCutToTheGoalAndEqualToItSaysNeither) {
  struct row {
    float credit, goal_tax;
    float allowed;
    bool reduced, allowed_entirely;
  };
  // Negative values get no special treatment: a credit of -50 stays as it is, and a goal of -20
  // cuts a credit of 100 to -20.
  const row table[] = {
      {500, 300, 300, true, false},       {300, 300, 300, false, false},
      {12000, 20000, 12000, false, true}, {-50, 100, -50, false, true},
      {100, -20, -20, true, false},
  };
  for (const row& each : table) {
    const limited_credit found = credit_within_goal(each.credit, each.goal_tax);
    EXPECT_EQ(found.credit, each.allowed) << each.credit << " on " << each.goal_tax;
    EXPECT_EQ(found.reduced, each.reduced) << each.credit << " on " << each.goal_tax;
    EXPECT_EQ(found.allowed_entirely, each.allowed_entirely)
        << each.credit << " on " << each.goal_tax;
  }
}

}  // namespace
}  // namespace morvane::rules
