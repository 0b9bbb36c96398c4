// The coded answers a withholding estimate rests on, numbered as the withholding estimator's
// questions number them: the pay period, the marital choice, and the rate set a choice uses.
#pragma once

namespace morvane::rules {

enum class pay_period {
  weekly = 1,
  biweekly = 2,
  semimonthly = 3,
  monthly = 4,
  quarterly = 5,
  semiannual = 6,
  annual = 7,
  daily_or_miscellaneous = 8,
};
inline constexpr int pay_period_count = 8;

enum class marital_choice {
  single = 1,
  married = 2,
  married_at_single_rates = 3,  // the higher single rates, for more withholding
};

enum class rate_set {
  single = 1,
  married = 2,
};
inline constexpr int rate_set_count = 2;

// The rates a marital choice withholds at.
rate_set rate_set_of(marital_choice choice);

}  // namespace morvane::rules
