// The third section of an estimate: the adjustments to income and the IRA deduction, adjusted
// gross income with its three limits, and the taxable part of social security benefits.
#pragma once

#include "console.h"
#include "estimate_answers.h"

namespace morvane::income {

void ask_adjustments_section(console& screen, rules::estimate_answers& answers);

}  // namespace morvane::income
