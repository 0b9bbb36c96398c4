/*
 * Checks that married_at_single_rates gives the single rate set, as single does, and that married
 * gives the married one.
 */
#include "withholding_choices.h"

#include <gtest/gtest.h>

namespace morvane::rules {
namespace {

TEST(RateSet, MarriedAtSingleRatesUsesTheSingleRates) {
  EXPECT_EQ(rate_set_of(marital_choice::single), rate_set::single);
  EXPECT_EQ(rate_set_of(marital_choice::married), rate_set::married);
  EXPECT_EQ(rate_set_of(marital_choice::married_at_single_rates), rate_set::single);
}

}  // namespace
}  // namespace morvane::rules
