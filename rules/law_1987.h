// The scalar numbers of the 1987 law that the rules apply, one section per area of the return.
// Tables (the rate schedules, the IRA limits) are constant data beside the rules that read them.
#pragma once

#include "amount.h"

namespace morvane::rules {

// ---- Filing status, exemptions and the standard deduction ----

// The deduction for each exemption claimed, the taxpayer included; 1987 has no phase-out of it.
inline constexpr amount exemption_amount = 1900;

}  // namespace morvane::rules
