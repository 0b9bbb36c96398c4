// How the goal, the tax still needed for the year, moves after the tax: credits and payments
// lower it, other taxes raise it.
#pragma once

#include "amount.h"

namespace morvane::rules {

amount goal_lowered_by(amount goal_tax, amount credit_or_payment);

amount goal_raised_by(amount goal_tax, amount tax);

}  // namespace morvane::rules
