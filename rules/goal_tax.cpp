/*
 * Plain arithmetic with no floor: a credit above the goal gives a negative goal.
 */
#include "goal_tax.h"

namespace morvane::rules {

amount goal_lowered_by(amount goal_tax, amount credit_or_payment) {
  return goal_tax - credit_or_payment;
}

amount goal_raised_by(amount goal_tax, amount tax) {
  return goal_tax + tax;
}

}  // namespace morvane::rules
