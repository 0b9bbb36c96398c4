// Social security withheld above the wage base from one person's several jobs, which counts as
// paid.
#pragma once

#include "amount.h"

namespace morvane::rules {

// The wage base comes off the earnings as typed, before the difference is held as an amount; less
// than a cent over it is no excess.
amount excess_social_security_of(double typed_earnings);

}  // namespace morvane::rules
