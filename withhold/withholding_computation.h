// The withholding of one pay period by the 1987 percentage method, the extra amount on top of it
// limited to the pay, and the results on the status panel.
#pragma once

#include "console.h"
#include "percentage_method.h"
#include "withholding_values.h"

namespace morvane::withhold {

// What the computation of the values' source rests on.
rules::withholding_criteria criteria_of(const withholding_values& values);

rules::withholding_result compute_withholding(console& screen, withholding_values& values);

}  // namespace morvane::withhold
