// The seventh section of an estimate: the taxes on top of the income tax that raise the goal,
// in order self-employment tax of the taxpayer and the spouse, the recapture of investment
// credit, social security tax on unreported tips of both, the IRA penalty and other taxes.
#pragma once

#include "console.h"
#include "estimate_answers.h"

namespace morvane::income {

void ask_other_taxes_section(console& screen, rules::estimate_answers& answers);

}  // namespace morvane::income
