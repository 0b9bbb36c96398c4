// The sixth section of an estimate: the credits against tax that lower the goal, in order the
// child and dependent care credit, the elderly and disabled credit and all other credits.
#pragma once

#include "console.h"
#include "estimate_answers.h"

namespace morvane::income {

void ask_credits_section(console& screen, rules::estimate_answers& answers);

}  // namespace morvane::income
