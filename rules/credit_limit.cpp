/*
 * Caps the credit before comparing it with the goal, so a reduced credit is never
 * allowed_entirely.
 */
#include "credit_limit.h"

namespace morvane::rules {

limited_credit credit_within_goal(amount credit, amount goal_tax) {
  limited_credit found{credit, credit > goal_tax, false};
  if (found.reduced) found.credit = goal_tax;
  found.allowed_entirely = found.credit != goal_tax;
  return found;
}

}  // namespace morvane::rules
