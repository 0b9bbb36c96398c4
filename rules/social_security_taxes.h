// The social security taxes of 1987 that come on top of the income tax: the self-employment tax
// of one person and the tax on one person's unreported tips, each on no more than the wage base
// left after the earnings already subject to social security.
#pragma once

#include "amount.h"

namespace morvane::rules {

// The wage base less the earnings already subject to social security.
amount wage_base_left(amount earnings_already_subject);

// Whether business, rents and farm income together pass the threshold, so that the
// self-employment tax is asked about at all.
bool may_owe_self_employment_tax(amount business_income, amount rents_royalties,
                                 amount farm_income);

enum class self_employment_case { earnings_below_threshold, wage_base_used_up, taxed };

struct self_employment_tax {
  self_employment_case outcome;
  amount base_left;  // worked out unless the earnings are below the threshold
  amount tax;        // worked out only when taxed
};

self_employment_tax self_employment_tax_of(amount earnings, amount social_security_wages);

struct tips_tax {
  bool wage_base_used_up;
  amount base_left;
  amount tax;  // worked out only when some wage base is left
};

// For tips that count as an amount; without them there is no tax to work out.
tips_tax tips_tax_of(amount unreported_tips, amount other_social_security_income);

}  // namespace morvane::rules
