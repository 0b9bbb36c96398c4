// The fifth step of an estimate, asked nothing: taxable income, and the tax from the rate
// schedules with the 28% maximum rate on net capital gains.
#pragma once

#include "console.h"
#include "estimate_answers.h"

namespace morvane::income {

// The section's schedule of a filing status and its lookup are the rules'.
void compute_tax_section(console& screen, const rules::estimate_answers& answers);

}  // namespace morvane::income
