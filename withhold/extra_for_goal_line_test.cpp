/*
 * Checks the wording and width of the goal line from results built by hand, without running the
 * rule that finds the extra.
 */
#include "extra_for_goal_line.h"

#include <gtest/gtest.h>

#include <string>

namespace morvane::withhold {
namespace {

std::string extra_line(double cents, amount paydays) {
  // The last member can be 0 because the line is made from the outcome and the cents alone.
  return extra_for_goal_line({rules::goal_extra::needed, cents, 0}, paydays);
}

TEST(ExtraForGoalLine, ShowsTheCentsToTypeAsWideAsTheRowAllows) {
  struct shown_case {
    double cents;
    amount paydays;
    std::string line;
  };
  // The amount gets what the other words leave of 75 columns. At 52 paydays they take 64, so 11
  // remain: 999,999.99 fits, and 1,000,000.00, with 12 characters, becomes 11 stars. At 4 paydays
  // one digit less leaves 12, enough for the same amount; "1 payday" leaves 13.
  const shown_case cases[] = {
      {5, 52, "To meet the goal in 52 paydays, withhold an extra $0.05 each payday."},
      {123456, 26, "To meet the goal in 26 paydays, withhold an extra $1,234.56 each payday."},
      // Above 131,072 an amount holds no longer every cent; the text still does.
      {20000001, 24, "To meet the goal in 24 paydays, withhold an extra $200,000.01 each payday."},
      {99999999, 52, "To meet the goal in 52 paydays, withhold an extra $999,999.99 each payday."},
      {100000000, 52,
       "To meet the goal in 52 paydays, withhold an extra $*********** each payday."},
      {100000000, 4, "To meet the goal in 4 paydays, withhold an extra $1,000,000.00 each payday."},
      {9999999999, 1,
       "To meet the goal in 1 payday, withhold an extra $99,999,999.99 each payday."},
      {1e20, 1, "To meet the goal in 1 payday, withhold an extra $************* each payday."},
      // The number of paydays as the panel rounds it.
      {100, 1.4f, "To meet the goal in 1 payday, withhold an extra $1.00 each payday."},
      {100, 19.5f, "To meet the goal in 20 paydays, withhold an extra $1.00 each payday."},
  };
  for (const shown_case& each : cases) {
    EXPECT_EQ(extra_line(each.cents, each.paydays), each.line);
  }
  // These two outcomes name no amount, so the cents are left out.
  EXPECT_EQ(extra_for_goal_line({rules::goal_extra::none_needed}, 1),
            "The regular withholding meets the goal in 1 payday: no extra is needed.");
  EXPECT_EQ(extra_for_goal_line({rules::goal_extra::beyond_the_pay}, 2),
            "Even the whole pay cannot meet the goal in 2 paydays.");
}

}  // namespace
}  // namespace morvane::withhold
