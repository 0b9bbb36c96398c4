#include "ira_additional_tax.h"

#include <gtest/gtest.h>

namespace morvane::rules {
namespace {

TEST(IraAdditionalTax, IsATenthOfTheNumberAsTyped) {
  EXPECT_EQ(ira_additional_tax_of(5000), 500);
  EXPECT_EQ(ira_additional_tax_of(-300), -30);
  // Held as an amount first, 1234.56 would give a tax one step of precision higher.
  EXPECT_EQ(ira_additional_tax_of(1234.56), 123.456f);
}

}  // namespace
}  // namespace morvane::rules
