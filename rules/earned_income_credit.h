// The earned income credit of 1987 for a taxpayer with a child at home: who may have it, the
// earned income it is worked out on, and the credit, full at first and then phased out.
#pragma once

#include "amount.h"
#include "filing_status.h"

namespace morvane::rules {

// Neither a single return nor a married one filed separately, and adjusted gross income not
// above the limit.
bool earned_income_credit_allowed_for(filing_status status, amount adjusted_gross_income);

amount earned_income_of(amount wages, amount business_income, amount farm_income);

// Earned income of 0 or less is no earnings to credit: it is met like earned income above the
// limit.
bool earned_income_qualifies(amount earned_income);

// The credit once the taxpayer has a child at home.
amount earned_income_credit_for(amount earned_income);

}  // namespace morvane::rules
