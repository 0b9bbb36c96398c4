/*
 * Checks the standard deduction against a table of filing status and number of additions, and the
 * size of one addition by status. A helper turns a count of additions into the four slots the rule
 * takes, using the allowance the rule itself gives for that status. The last test fills the slots
 * directly, to show that their position does not matter.
 */
#include "standard_deduction.h"

#include <gtest/gtest.h>

#include <array>

namespace morvane::rules {
namespace {

// The deduction with the first `additions` of the allowances the status gets.
standard_deduction with_additions(filing_status status, int additions) {
  const amount each = age_or_blindness_allowance(status);
  // The braces set all four slots to 0, so those past the count mean no addition. The count must
  // stay within 0 to 4, as the loop does not check it.
  std::array<amount, 4> allowances{};
  for (int index = 0; index < additions; ++index)
    allowances[static_cast<std::size_t>(index)] = each;
  return standard_deduction_of(status, allowances);
}

TEST(StandardDeduction, FollowsTheTableOfStatusAndAdditions) {
  struct row {
    filing_status status;
    int additions;
    float base, extra;  // the base with or without additions; what the further ones add
    float deduction;
  };
  // The first addition changes the base and leaves extra at 0, because the higher base already
  // holds it. Four additions on a joint return therefore give 5600 + 3 * 600 = 7400, not 5600 + 4
  // * 600.
  const row table[] = {
      {filing_status::single, 0, 2540, 0, 2540},
      {filing_status::single, 1, 3750, 0, 3750},
      {filing_status::single, 2, 3750, 750, 4500},
      {filing_status::married_joint, 0, 3760, 0, 3760},
      {filing_status::married_joint, 1, 5600, 0, 5600},
      {filing_status::married_joint, 2, 5600, 600, 6200},
      {filing_status::married_joint, 3, 5600, 1200, 6800},
      {filing_status::married_joint, 4, 5600, 1800, 7400},
      {filing_status::head_of_household, 0, 2540, 0, 2540},
      {filing_status::head_of_household, 1, 5150, 0, 5150},
      {filing_status::head_of_household, 2, 5150, 750, 5900},
      {filing_status::married_separate, 0, 1880, 0, 1880},
      {filing_status::married_separate, 1, 3100, 0, 3100},
      {filing_status::married_separate, 2, 3100, 600, 3700},
      {filing_status::qualifying_widow, 0, 3760, 0, 3760},
      {filing_status::qualifying_widow, 1, 5600, 0, 5600},
      {filing_status::qualifying_widow, 2, 5600, 600, 6200},
      // A fractional status: the single allowance, and the separate rule once there is one,
      // whose second addition (of 600) two of 750 do not match.
      {filing_status::unlisted, 0, 2540, 0, 2540},
      {filing_status::unlisted, 1, 3100, 0, 3100},
      {filing_status::unlisted, 2, 3100, 0, 3100},
  };
  for (const row& each : table) {
    const standard_deduction found = with_additions(each.status, each.additions);
    EXPECT_EQ(found.deduction, each.deduction)
        << static_cast<int>(each.status) << " with " << each.additions;
    // Base and extra are checked apart from their sum, so an addition booked in the wrong one of
    // the two does not pass unnoticed.
    EXPECT_EQ(found.base, each.base) << static_cast<int>(each.status) << " with " << each.additions;
    EXPECT_EQ(found.extra, each.extra)
        << static_cast<int>(each.status) << " with " << each.additions;
  }
}

// A qualifying widow gets the married amount, while a head of household and an unlisted status get
// the unmarried one.
TEST(StandardDeduction, AllowancesAreTheMarriedOrTheUnmarriedAmount) {
  EXPECT_EQ(age_or_blindness_allowance(filing_status::married_joint), 600);
  EXPECT_EQ(age_or_blindness_allowance(filing_status::married_separate), 600);
  EXPECT_EQ(age_or_blindness_allowance(filing_status::qualifying_widow), 600);
  EXPECT_EQ(age_or_blindness_allowance(filing_status::single), 750);
  EXPECT_EQ(age_or_blindness_allowance(filing_status::head_of_household), 750);
  EXPECT_EQ(age_or_blindness_allowance(filing_status::unlisted), 750);
}

TEST(StandardDeduction, AdditionsAreSummedWhicheverTheyAre) {
  // The gaps at the first and third slots catch a rule that stops at a 0 or looks only at the
  // first slot. Of the 1200 in total, 600 is already in the base of 5600, which leaves 600 as
  // extra.
  const standard_deduction found =
      standard_deduction_of(filing_status::married_joint, {0, 600, 0, 600});
  EXPECT_EQ(found.special_allowance_total, 1200);
  EXPECT_EQ(found.base, 5600);
  EXPECT_EQ(found.extra, 600);
}

}  // namespace
}  // namespace morvane::rules
