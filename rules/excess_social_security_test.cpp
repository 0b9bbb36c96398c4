#include "excess_social_security.h"

#include <gtest/gtest.h>

namespace morvane::rules {
namespace {

TEST(ExcessSocialSecurity, IsTheEmployeeRateOnTheEarningsAboveTheWageBase) {
  struct row {
    double typed_earnings;
    float excess;
  };
  const row table[] = {
      {50000, 443.30f},
      {43800, 0},
      {0, 0},
      {-5000, 0},
      {43800.02, 0.00143f},
      // Less than a cent over as typed; held as an amount first it would be a cent over.
      {43800.0099, 0},
  };
  for (const row& each : table)
    EXPECT_FLOAT_EQ(excess_social_security_of(each.typed_earnings), each.excess)
        << each.typed_earnings;
}

}  // namespace
}  // namespace morvane::rules
