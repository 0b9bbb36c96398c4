/*
 * Charges the employee rate on earnings above the wage base: 50,000 is 6,200 over and gives
 * 443.30.
 */
#include "excess_social_security.h"

#include "law_1987.h"

namespace morvane::rules {

amount excess_social_security_of(double typed_earnings) {
  const amount paid_over = static_cast<amount>(typed_earnings - ss_wage_base);
  return paid_over < smallest_amount ? 0.0f : paid_over * employee_ss_rate;
}

}  // namespace morvane::rules
