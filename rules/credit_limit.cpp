/*
 * Caps a credit at the goal, even a negative one.
 */
#include "credit_limit.h"

namespace morvane::rules {

amount credit_within_goal(amount credit, amount goal_tax) {
  return credit > goal_tax ? goal_tax : credit;
}

}  // namespace morvane::rules
