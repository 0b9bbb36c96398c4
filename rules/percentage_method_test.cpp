/*
 * Checks the estimate from end to end: the cases go through withholding_of rather than through the
 * bracket lookup directly, so a wrong allowance, rate set or bracket shows up in the same result.
 * Expected figures written as float expressions are compared exactly, and those rounded to the
 * cent within half a cent. Later tests reuse the same weekly and monthly sources to follow the
 * extra, the yearly total and the share of the goal.
 */
#include "percentage_method.h"

#include <gtest/gtest.h>

namespace morvane::rules {
namespace {

// The defaults ask for no extra and a single period, so the total times the periods equals the
// total of one period.
withholding_criteria source(pay_period period, marital_choice marital, amount exemptions,
                            amount total_pay, amount extra = 0, amount period_count = 1) {
  return {.period = period,
          .marital = marital,
          .exemptions = exemptions,
          .total_pay = total_pay,
          .extra_requested = extra,
          .period_count = period_count};
}

// A goal of 0 gives a percentage of 0, which suits the tests that look at other fields.
constexpr amount no_goal = 0;
constexpr auto weekly = pay_period::weekly;
constexpr auto single = marital_choice::single;
constexpr auto married = marital_choice::married;

TEST(RegularWithholding, FollowsTheBracketOfTheTaxableWages) {
  struct withholding_case {
    const char* what;
    withholding_criteria criteria;
    amount allowance;
    amount taxable;
    double regular;  // to the cent, as the panel shows it
  };
  // Ten weekly exemptions are worth 365.40, so the allowance is cut to the pay of 300 and nothing
  // stays taxable. Weekly wages of 47 still belong to the second bracket: (47 - 12) * 0.11 is
  // 3.85.
  const withholding_case cases[] = {
      {"weekly 300 single", source(weekly, single, 1, 300), 36.54f, 263.46f, 36.32},
      {"biweekly 1500 married", source(pay_period::biweekly, married, 2, 1500), 146.16f, 1353.84f,
       214.44},
      {"married at single rates",
       source(pay_period::biweekly, marital_choice::married_at_single_rates, 2, 1500), 146.16f,
       1353.84f, 305.69},
      {"exemptions worth more than the pay", source(weekly, single, 10, 300), 300, 0, 0},
      {"on the first bracket's limit", source(weekly, single, 0, 12), 0, 12, 0},
      {"on the second bracket's limit", source(weekly, single, 0, 47), 0, 47, 3.85},
      {"monthly 100 single", source(pay_period::monthly, single, 0, 100), 0, 100, 5.17},
      {"daily married", source(pay_period::daily_or_miscellaneous, married, 1, 200), 7.31f, 192.69f,
       38.37},
      {"above the top bracket's listed limit", source(weekly, single, 0, 2000000), 0, 2000000,
       769879.25},
  };
  for (const withholding_case& each : cases) {
    const withholding_result result = withholding_of(each.criteria, no_goal);
    EXPECT_EQ(result.allowance_amount, each.allowance) << each.what;
    EXPECT_EQ(result.taxable_wages, each.taxable) << each.what;
    EXPECT_NEAR(result.regular_withholding, each.regular, 0.005) << each.what;
  }
}

TEST(RegularWithholding, IsWorkedOutInSinglePrecisionInTheOrderGiven) {
  // Exact equality holds the code to this order of operations: a different grouping could round to
  // another float. The steps are 216.46 * 0.15 = 32.469, then plus 3.85, about 36.32.
  EXPECT_EQ(withholding_of(source(weekly, single, 1, 300), no_goal).regular_withholding,
            (300.0f - 36.54f - 47.0f) * 0.15f + 3.85f);
  EXPECT_EQ(
      withholding_of(source(pay_period::biweekly, married, 2, 1500), no_goal).regular_withholding,
      (1500.0f - 73.08f * 2 - 1148.0f) * 0.28f + 156.80f);
}

// Through the rates each marital choice maps to: the married rates withhold less.
TEST(RegularWithholding, ChoiceThreeWithholdsAsSingle) {
  // The pays must leave taxable wages that single rates tax; with nothing withheld on either side
  // the strict comparison below would fail.
  for (amount pay : {200.0f, 300.0f, 900.0f, 4000.0f}) {
    const auto withheld = [&](marital_choice marital) {
      return withholding_of(source(pay_period::semimonthly, marital, 2, pay), no_goal)
          .regular_withholding;
    };
    EXPECT_EQ(withheld(marital_choice::married_at_single_rates), withheld(single)) << pay;
    EXPECT_LT(withheld(married), withheld(marital_choice::married_at_single_rates)) << pay;
  }
}

TEST(ExtraTax, IsLimitedToWhatTheRegularWithholdingLeavesOfThePay) {
  struct limit_case {
    const char* what;
    withholding_criteria criteria;
    amount extra_tax;
    bool limited;
  };
  // Taxable wages of 100 lie in the bracket that starts at 53, which adds no base tax: 47 * 0.11
  // is 5.17.
  const amount monthly_100_regular = (100.0f - 53.0f) * 0.11f;
  const limit_case cases[] = {
      {"lowered", source(pay_period::monthly, single, 0, 100, 98, 12), 100.0f - monthly_100_regular,
       true},
      {"within the pay", source(pay_period::monthly, single, 0, 100, 90, 12), 90, false},
      // Weekly pay of 10 is taxed nothing, so an extra of 10 makes the total equal to the pay.
      {"meeting the pay exactly", source(weekly, single, 0, 10, 10, 52), 10, true},
      {"none", source(weekly, single, 1, 300, 0, 52), 0, false},
  };
  for (const limit_case& each : cases) {
    const withholding_result result = withholding_of(each.criteria, no_goal);
    EXPECT_EQ(result.extra_tax, each.extra_tax) << each.what;
    EXPECT_EQ(result.limited_to_pay, each.limited) << each.what;
    // The total is built from the extra after the limit, so this holds for lowered and untouched
    // extras alike.
    EXPECT_EQ(result.total_withholding, result.regular_withholding + result.extra_tax) << each.what;
  }
  EXPECT_NEAR(withholding_of(cases[0].criteria, no_goal).extra_tax, 94.83, 0.005);
}

TEST(TotalTimesPeriods, ExtendsTheTotalOfOnePeriod) {
  const withholding_result worked = withholding_of(source(weekly, single, 1, 300, 0, 52), no_goal);
  EXPECT_EQ(worked.total_times_periods, worked.total_withholding * 52.0f);
  EXPECT_NEAR(worked.total_times_periods, 1888.59, 0.005);
  const withholding_result lowered =
      withholding_of(source(pay_period::monthly, single, 0, 100, 98, 12), no_goal);
  // A lowered extra makes the total equal to the pay, so twelve months of 100 give 1200 exactly.
  EXPECT_EQ(lowered.total_times_periods, 1200.0f);
}

TEST(WithholdingOf, CarriesTheShareOfTheGoal) {
  const withholding_criteria worked = source(weekly, single, 1, 300, 0, 52);
  const withholding_result against_2000 = withholding_of(worked, 2000);
  // About 1888.59 of 2000 is 94.43 percent. Without a goal the result is 0 rather than a division
  // by zero.
  EXPECT_EQ(against_2000.period_percent, against_2000.total_times_periods / 2000.0f * 100.0f);
  EXPECT_EQ(withholding_of(worked, no_goal).period_percent, 0.0f);
}

}  // namespace
}  // namespace morvane::rules
