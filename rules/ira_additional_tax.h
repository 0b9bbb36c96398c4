// The additional tax on IRA transactions (early withdrawals, excess contributions, prohibited
// transactions): a share of the amount subject to it.
#pragma once

#include "amount.h"

namespace morvane::rules {

// The share is taken of the number as typed, before it is held as an amount.
amount ira_additional_tax_of(double amount_subject_to_tax);

}  // namespace morvane::rules
