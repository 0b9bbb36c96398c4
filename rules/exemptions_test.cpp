/*
 * Checks one, several and a fractional number of exemptions; the products are exact, so no
 * tolerance is needed.
 */
#include "exemptions.h"

#include <gtest/gtest.h>

namespace morvane::rules {
namespace {

TEST(Exemptions, EachExemptionDeducts1900AsTyped) {
  EXPECT_EQ(exemptions_total_of(1), 1900);
  EXPECT_EQ(exemptions_total_of(3), 5700);
  EXPECT_EQ(exemptions_total_of(2.5f), 4750);
}

}  // namespace
}  // namespace morvane::rules
