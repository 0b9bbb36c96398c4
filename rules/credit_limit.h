// A credit the user brings (the elderly and disabled credit, all other credits): no more than
// the goal left.
#pragma once

#include "amount.h"

namespace morvane::rules {

struct limited_credit {
  amount credit;
  bool reduced;           // it came to more than the goal and is the goal
  bool allowed_entirely;  // it differs from the goal: a credit equal to the goal is neither
};

limited_credit credit_within_goal(amount credit, amount goal_tax);

}  // namespace morvane::rules
