// The second section of an estimate: the income items, with the running total income.
#pragma once

#include "console.h"
#include "estimate_answers.h"

namespace morvane::income {

void ask_income_section(console& screen, rules::estimate_answers& answers);

}  // namespace morvane::income
