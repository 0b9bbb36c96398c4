// Total income of 1987, built up item by item, and the limit on a net capital loss.
#pragma once

#include "amount.h"

namespace morvane::rules {

// Total income with one more item of income (or loss) in it.
amount total_income_with(amount total_income, amount item);

// Total income with the social security benefits in it, at their share that can be taxed, until
// their taxable part is known.
amount total_income_with_benefits(amount total_income, amount social_security_benefits);

struct capital_gain_counted {
  amount capital_gain;
  bool limited;  // the loss was beyond the limit and the limit stands in for it
};

// The net capital gain as income counts it: a loss no larger than the limit.
capital_gain_counted capital_gain_within_loss_limit(amount net_capital_gain);

}  // namespace morvane::rules
