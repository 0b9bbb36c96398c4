// The standard deduction of 1987: its base by filing status, and its additions for age 65 and
// blindness.
#pragma once

#include <array>

#include "amount.h"
#include "filing_status.h"

namespace morvane::rules {

// One addition for age 65 or blindness, of the taxpayer or a joint return's spouse.
amount age_or_blindness_allowance(filing_status status);

struct standard_deduction {
  amount special_allowance_total;  // the additions for age and blindness together
  amount base;
  amount extra;      // what the additions after the first add to the base
  amount deduction;  // base + extra
};

// The four additions are the taxpayer's age and blindness and the spouse's, each 0 or one
// allowance.
standard_deduction standard_deduction_of(filing_status status,
                                         const std::array<amount, 4>& special_allowances);

}  // namespace morvane::rules
