/*
 * Adds items and benefits to a running total and holds a net capital loss to its limit, which is a
 * negative number.
 */
#include "total_income.h"

#include "law_1987.h"

namespace morvane::rules {

amount total_income_with(amount total_income, amount item) {
  return total_income + item;
}

amount total_income_with_benefits(amount total_income, amount social_security_benefits) {
  return social_security_benefits * social_security_share + total_income;
}

capital_gain_counted capital_gain_within_loss_limit(amount net_capital_gain) {
  // A loss of exactly the limit is not marked as limited.
  if (net_capital_gain < capital_loss_limit) return {capital_loss_limit, true};
  return {net_capital_gain, false};
}

}  // namespace morvane::rules
