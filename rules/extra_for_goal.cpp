#include "extra_for_goal.h"

#include <cmath>

#include "withholding_goal.h"

namespace morvane::rules {

namespace {

// One extra tried, computed as the program computes the estimate it would give.
struct tried_extra {
  bool below_pay;  // the limit to the pay leaves the extra as typed
  bool meets_goal;
};

tried_extra try_extra(withholding_criteria criteria, amount extra, amount accumulated_amount,
                      amount goal_tax) {
  criteria.extra_requested = extra;
  const withholding_result estimate = withholding_of(criteria, goal_tax);
  const amount accumulated =
      accumulated_amount_with(accumulated_amount, estimate.total_times_periods);
  return {!estimate.limited_to_pay, accumulated >= goal_tax};
}

}  // namespace

amount typed_extra(double cents) {
  return static_cast<amount>(cents / 100);
}

extra_for_goal extra_for_goal_of(const withholding_criteria& source, amount paydays,
                                 amount accumulated_amount, amount goal_tax) {
  withholding_criteria criteria = source;
  criteria.period_count = paydays;
  if (try_extra(criteria, 0, accumulated_amount, goal_tax).meets_goal) {
    return {goal_extra::none_needed, 0, 0};
  }
  // Every step of the estimate rounds monotonically, so a larger extra never withholds less:
  // the extras that meet the goal, and those the pay limits, each lie above a threshold. The
  // search looks for the first cent past either, from 0 (neither) to the pay (limited).
  const auto past_either = [&](double cents) {
    const tried_extra tried = try_extra(criteria, typed_extra(cents), accumulated_amount, goal_tax);
    return tried.meets_goal || !tried.below_pay;
  };
  double neither = 0;
  double past = std::ceil(static_cast<double>(source.total_pay) * 100);
  while (past - neither > 1) {
    const double middle = std::floor(neither + (past - neither) / 2);
    // Doubles stop counting every cent at 2^53.
    if (middle <= neither || middle >= past) break;
    (past_either(middle) ? past : neither) = middle;
  }
  const amount extra = typed_extra(past);
  const tried_extra tried = try_extra(criteria, extra, accumulated_amount, goal_tax);
  if (tried.below_pay && tried.meets_goal) return {goal_extra::needed, past, extra};
  return {goal_extra::beyond_the_pay, 0, 0};
}

}  // namespace morvane::rules
