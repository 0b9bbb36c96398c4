// The second section of an estimate: the income items, with the running total income.
#pragma once

#include "console.h"
#include "estimate_values.h"

namespace morvane::income {

void ask_income_section(console& screen, estimate_values& estimate);

}  // namespace morvane::income
