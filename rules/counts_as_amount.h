// Where a rule asks whether there is an amount at all, an amount below a cent counts as none.
#pragma once

#include "amount.h"

namespace morvane::rules {

bool counts_as_amount(amount value);

}  // namespace morvane::rules
