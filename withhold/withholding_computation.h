// The withholding of one pay period by the 1987 percentage method, the extra amount on top of it
// limited to the pay, and the results on the status panel.
#pragma once

#include "console.h"
#include "withholding_values.h"

namespace morvane::withhold {

// Sets the allowance, the taxable wages and the regular withholding of the values' pay period,
// rate set, exemptions and pay.
void figure_regular_withholding(withholding_values& values);

void compute_withholding(console& screen, withholding_values& values);

}  // namespace morvane::withhold
