// The parts of an estimate after the tax, each moving the goal step by step: the credits lower
// it, the other taxes raise it, the payments lower it.
#pragma once

#include "estimate.h"
#include "estimate_answers.h"

namespace morvane::rules {

// Each takes the estimate worked out before its part and the goal steps so far, and fills in
// the steps of its own part.
credit_result credits_of(const credit_answers& answers, const estimate& so_far, goal_steps& goal);

other_tax_result other_taxes_of(const other_tax_answers& answers, const estimate& so_far,
                                goal_steps& goal);

payment_result payments_of(const payment_answers& answers, const estimate& so_far,
                           goal_steps& goal);

}  // namespace morvane::rules
