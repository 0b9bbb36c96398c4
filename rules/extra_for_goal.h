// The extra to withhold each payday that meets the goal: the smallest whole-cent amount that,
// typed at the additional-tax question, brings the estimate over its paydays, with what is
// accumulated already, to the goal, while the withholding stays below the pay.
#pragma once

#include "amount.h"
#include "percentage_method.h"

namespace morvane::rules {

enum class goal_extra {
  needed,          // the extra below meets the goal, one cent less does not
  none_needed,     // the regular withholding meets it alone
  beyond_the_pay,  // no extra below the pay meets it
};

struct extra_for_goal {
  goal_extra outcome = goal_extra::none_needed;
  // The extra to type, in whole cents, when one is needed; counted to the cent up to 2^53 cents.
  double cents = 0;
  amount extra = 0;  // the amount typing it gives
};

// The amount an answer of a whole number of cents is read as: to the nearest double, then held
// as an amount.
amount typed_extra(double cents);

// `source` gives the rate set, exemptions, pay period and pay; its extra and number of periods
// are replaced by the extra tried and the `paydays` the estimate will be extended through.
extra_for_goal extra_for_goal_of(const withholding_criteria& source, amount paydays,
                                 amount accumulated_amount, amount goal_tax);

}  // namespace morvane::rules
