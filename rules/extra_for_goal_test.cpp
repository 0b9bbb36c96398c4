/*
 * Tests the search for the smallest extra by recomputing the estimate independently of it.
 * Hand-picked cases check the outcome and the cents, then confirm that the extra found works and
 * that one cent less does not. Random cases compare the search with a plain count upward from 0
 * cents. A last test uses amounts so large that a cent no longer changes them, where the search
 * still has to end.
 */
#include "extra_for_goal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>

#include "withholding_goal.h"

namespace morvane::rules {
namespace {

// The extra and the number of periods are left at their defaults, since both extra_for_goal_of and
// estimate_with_extra replace them.
withholding_criteria source(pay_period period, marital_choice marital, amount exemptions,
                            amount total_pay) {
  return {.period = period, .marital = marital, .exemptions = exemptions, .total_pay = total_pay};
}

const withholding_criteria weekly_300 = source(pay_period::weekly, marital_choice::single, 1, 300);

// What the estimate with an extra typed in whole cents gives, as the program computes it.
struct estimate_with {
  // An extra is a valid answer only when both flags are true: one that meets the goal by reaching
  // the pay does not count.
  bool below_pay;
  bool meets_goal;
};
// An answer of whole cents as typed, read as the program reads it: to the nearest double, then
// held as an amount.
amount typed_cents(double cents) {
  char typed[64];
  // The floor keeps the whole part from being rounded up, and the two-digit field keeps the
  // leading zero: 5984 becomes 59.84 and 5 becomes 0.05.
  std::snprintf(typed, sizeof typed, "%.0f.%02.0f", std::floor(cents / 100), std::fmod(cents, 100));
  return static_cast<amount>(std::strtod(typed, nullptr));
}

// The criteria are taken by value, so the extra and paydays set here do not leak into the caller's
// case or into the next try.
estimate_with estimate_with_extra(withholding_criteria criteria, amount extra, amount paydays,
                                  amount accumulated_amount, amount goal_tax) {
  criteria.extra_requested = extra;
  criteria.period_count = paydays;
  const withholding_result estimate = withholding_of(criteria, goal_tax);
  return {!estimate.limited_to_pay,
          accumulated_amount_with(accumulated_amount, estimate.total_times_periods) >= goal_tax};
}

TEST(ExtraForGoal, TellsTheSmallestCentThatMeetsTheGoal) {
  struct goal_case {
    const char* what;
    withholding_criteria source;
    amount paydays;
    amount accumulated;
    amount goal_tax;
    goal_extra outcome;
    double cents;
  };
  // For the goal of 5,000, the 3,111.41 still lacking after 1,888.59 is spread over 52 weeks. That
  // is 59.835 a week, rounded up to 59.84, hence 5984 cents.
  const goal_case cases[] = {
      // 36.319 a week over 52 weeks is 1,888.59.
      {"weekly 300, goal 1,000", weekly_300, 52, 0, 1000, goal_extra::none_needed, 0},
      {"weekly 300, goal 5,000", weekly_300, 52, 0, 5000, goal_extra::needed, 5984},
      {"weekly 300, goal 50,000", weekly_300, 52, 0, 50000, goal_extra::beyond_the_pay, 0},
      {"weekly 300 over 19 weeks", weekly_300, 19, 0, 1000, goal_extra::needed, 1632},
      {"with one weekly estimate accumulated", weekly_300, 52, 1888.588f, 5000, goal_extra::needed,
       2352},
      {"the accumulated amount meets it alone", weekly_300, 52, 5000, 5000, goal_extra::none_needed,
       0},
      // 5,465 withheld on an annual 30,000: the goal lies on a whole cent, then just above it.
      {"annual 30,000", source(pay_period::annual, marital_choice::single, 1, 30000), 1, 0, 10000,
       goal_extra::needed, 453500},
      {"annual 30,000, goal above a cent",
       source(pay_period::annual, marital_choice::single, 1, 30000), 1, 0, 10000.004f,
       goal_extra::needed, 453501},
      // Monthly 100 withholds 5.17: an extra of 94.83 reaches the pay, 94.82 stays below it.
      {"monthly 100 at the last cent below the pay",
       source(pay_period::monthly, marital_choice::single, 0, 100), 12, 0, 1199.88f,
       goal_extra::needed, 9482},
      {"monthly 100, one cent short of the pay",
       source(pay_period::monthly, marital_choice::single, 0, 100), 12, 0, 1199.9f,
       goal_extra::beyond_the_pay, 0},
      {"no goal", weekly_300, 52, 0, 0, goal_extra::none_needed, 0},
  };
  for (const goal_case& each : cases) {
    const extra_for_goal found =
        extra_for_goal_of(each.source, each.paydays, each.accumulated, each.goal_tax);
    EXPECT_EQ(found.outcome, each.outcome) << each.what;
    EXPECT_EQ(found.cents, each.cents) << each.what;
    // The other outcomes carry no extra, so there is nothing to try again.
    if (found.outcome != goal_extra::needed) continue;
    EXPECT_EQ(found.extra, typed_cents(found.cents)) << each.what;
    const estimate_with typed = estimate_with_extra(each.source, found.extra, each.paydays,
                                                    each.accumulated, each.goal_tax);
    EXPECT_TRUE(typed.below_pay && typed.meets_goal) << each.what;
    // This is what proves the extra the smallest. With an answer of 1 cent, the try below it is
    // the regular withholding alone.
    const estimate_with cent_less = estimate_with_extra(
        each.source, typed_cents(found.cents - 1), each.paydays, each.accumulated, each.goal_tax);
    EXPECT_FALSE(cent_less.meets_goal) << each.what;
  }
}

// Counting cent by cent is slow but assumes nothing about how withholding grows with the extra,
// which the faster search depends on.
TEST(ExtraForGoal, IsWhatASearchToTheCentFinds) {
  // The fixed seed makes a failing round repeatable with the same standard library.
  std::mt19937 random(1987);
  std::uniform_int_distribution<int> period_of(1, pay_period_count);
  std::uniform_int_distribution<int> marital_of(1, 3);
  std::uniform_int_distribution<int> exemptions_of(0, 8);
  std::uniform_real_distribution<float> pay_of(5, 1000);
  std::uniform_real_distribution<float> goal_of(50, 20000);
  std::uniform_real_distribution<float> share_of(0, 1);
  // Indexed by the pay period's code less 1, so it needs one entry for each code up to
  // pay_period_count, in that order.
  const int max_periods[] = {52, 26, 24, 12, 4, 2, 1, 1};
  int counted[3] = {};
  for (int round = 0; round < 300; ++round) {
    // The draws depend on their order: adding or moving one changes all the cases after it. Every
    // fifth round halves the exemptions, which brings in fractional counts.
    const int period = period_of(random);
    const withholding_criteria drawn =
        source(static_cast<pay_period>(period), static_cast<marital_choice>(marital_of(random)),
               static_cast<amount>(exemptions_of(random)) / (round % 5 == 0 ? 2.0f : 1.0f),
               pay_of(random));
    std::uniform_int_distribution<int> paydays_of(1, max_periods[period - 1]);
    const auto paydays = static_cast<amount>(paydays_of(random));
    const amount goal_tax = goal_of(random);
    // Every third round starts with part of the goal already accumulated; the others start from
    // nothing.
    const amount accumulated = round % 3 == 0 ? goal_tax * share_of(random) : 0;
    const std::string what = "round " + std::to_string(round);

    // Every cent from none up, until one meets the goal or reaches the pay.
    double cents = 0;
    // Captures by reference, so each call tries the current value of cents.
    const auto try_cents = [&] {
      const auto extra = static_cast<amount>(cents / 100);
      return estimate_with_extra(drawn, extra, paydays, accumulated, goal_tax);
    };
    estimate_with tried = try_cents();
    // The pay is at most 1,000, so the count ends by about 100,000 cents even when the goal is out
    // of reach.
    while (tried.below_pay && !tried.meets_goal) {
      ++cents;
      tried = try_cents();
    }
    // The pay limit has to be asked about first, because one try can reach both. Monthly 100 with
    // an extra of 94.83 gives 1,200 over 12 months, which meets a goal of 1,199.90 but is beyond
    // the pay.
    const goal_extra expected = !tried.below_pay ? goal_extra::beyond_the_pay
                                : cents == 0     ? goal_extra::none_needed
                                                 : goal_extra::needed;
    const extra_for_goal found = extra_for_goal_of(drawn, paydays, accumulated, goal_tax);
    // The outcome's value serves as the index, so counted needs one place for each goal_extra
    // value.
    ++counted[static_cast<int>(found.outcome)];
    ASSERT_EQ(found.outcome, expected) << what;
    if (expected == goal_extra::needed) {
      EXPECT_EQ(found.cents, cents) << what;
      EXPECT_EQ(found.extra, typed_cents(cents)) << what;
    }
  }
  // The draws reach every outcome.
  for (int outcome : counted) EXPECT_GT(outcome, 10);
}

// Amounts no pay stub holds still end the search: an extra past the cents a double counts.
TEST(ExtraForGoal, EndsOnAmountsBeyondCounting) {
  const withholding_criteria huge = source(pay_period::weekly, marital_choice::single, 1, 1e37f);
  const extra_for_goal found = extra_for_goal_of(huge, 52, 0, 3e38f);
  // The cents are not compared here, because at this size neighbouring doubles lie far more than
  // one cent apart.
  ASSERT_EQ(found.outcome, goal_extra::needed);
  const estimate_with typed = estimate_with_extra(huge, found.extra, 52, 0, 3e38f);
  EXPECT_TRUE(typed.below_pay && typed.meets_goal);
  // An infinite goal can be met only by overflow: 52 paydays of nearly 1e37 come to about 5.2e38,
  // above the largest float, so the total becomes infinite too.
  EXPECT_EQ(extra_for_goal_of(huge, 52, 0, std::numeric_limits<amount>::infinity()).outcome,
            goal_extra::needed);
}

}  // namespace
}  // namespace morvane::rules
