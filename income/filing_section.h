// The first section of an estimate: filing status, age and blindness, dependents and the pension
// plan; then the summary panel, the standard deduction and the exemptions.
#pragma once

#include "console.h"
#include "estimate_answers.h"

namespace morvane::income {

void ask_filing_section(console& screen, rules::estimate_answers& answers);

}  // namespace morvane::income
