// The summary record of an estimate, filled field by field from where the record's own field
// list says each comes from.
#pragma once

#include "amount.h"
#include "estimate.h"
#include "summary_record.h"

namespace morvane::income {

summary_record summary_of(const rules::estimate& estimate, amount last_care_credit_rate);

}  // namespace morvane::income
