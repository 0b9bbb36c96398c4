// A credit the user brings (the elderly and disabled credit, all other credits): no more than
// the goal left.
#pragma once

#include "amount.h"

namespace morvane::rules {

// The credit, or the goal when it came to more.
amount credit_within_goal(amount credit, amount goal_tax);

}  // namespace morvane::rules
