// The last section of questions of an estimate: what has been paid for 1987 and the earned
// income credit lower the goal to the tax still needed to break even.
#pragma once

#include "console.h"
#include "estimate_answers.h"

namespace morvane::income {

void ask_payments_section(console& screen, rules::estimate_answers& answers);

}  // namespace morvane::income
