// The parts of an estimate after the tax, each moving the goal step by step: the credits lower
// it, the other taxes raise it, the payments lower it.
#pragma once

#include "estimate.h"
#include "estimate_answers.h"

namespace morvane::rules {

// One part of the estimate, and the goal's steps with those of the part taken.
template <typename Part>
struct part_and_goal {
  Part part;
  goal_steps goal;
};

// Each works on the estimate before its part, the goal's steps so far among it.
part_and_goal<credit_result> credits_of(const credit_answers& answers, const estimate& so_far);

part_and_goal<other_tax_result> other_taxes_of(const other_tax_answers& answers,
                                               const estimate& so_far);

part_and_goal<payment_result> payments_of(const payment_answers& answers, const estimate& so_far);

}  // namespace morvane::rules
