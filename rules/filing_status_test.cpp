/*
 * Checks how answers become statuses and which status counts as joint.
 */
#include "filing_status.h"

#include <gtest/gtest.h>

namespace morvane::rules {
namespace {

TEST(FilingStatus, OnlyAWholeAnswerIsAStatus) {
  struct row {
    float answer;
    filing_status status;
  };
  // The fractional rows rule out conversion by truncating or rounding: 4.99 would become 4 or 5,
  // and 1.0001 would become 1.
  const row table[] = {
      {1, filing_status::single},
      {2, filing_status::married_joint},
      {3, filing_status::head_of_household},
      {4, filing_status::married_separate},
      {5, filing_status::qualifying_widow},
      {2.5f, filing_status::unlisted},
      {1.0001f, filing_status::unlisted},
      {4.99f, filing_status::unlisted},
  };
  for (const row& each : table)
    EXPECT_EQ(filing_status_of(each.answer), each.status) << each.answer;
}

TEST(FilingStatus, OnlyMarriedFilingJointlyIsJoint) {
  EXPECT_TRUE(is_joint(filing_status::married_joint));
  // Lists every status except the joint one by hand, so a status added to the enum has to be added
  // here to be covered.
  for (filing_status other :
       {filing_status::single, filing_status::head_of_household, filing_status::married_separate,
        filing_status::qualifying_widow, filing_status::unlisted}) {
    EXPECT_FALSE(is_joint(other)) << static_cast<int>(other);
  }
}

}  // namespace
}  // namespace morvane::rules
