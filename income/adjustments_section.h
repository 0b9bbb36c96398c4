// The third section of an estimate: the adjustments to income and the IRA deduction, adjusted
// gross income with its three limits, and the taxable part of social security benefits.
#pragma once

#include "amount.h"
#include "console.h"
#include "estimate_values.h"

namespace morvane::income {

void ask_adjustments_section(console& screen, estimate_values& estimate);

// The deductible IRA limit of the phase-out table row (1 to 3) for an income; 0 above the table.
amount ira_limit_for(int table_row, amount income);

}  // namespace morvane::income
