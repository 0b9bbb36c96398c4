// The deduction for exemptions of 1987.
#pragma once

#include "amount.h"

namespace morvane::rules {

// The deduction for the exemptions claimed, the taxpayer included; a fractional count as typed.
amount exemptions_total_of(amount dependents);

}  // namespace morvane::rules
