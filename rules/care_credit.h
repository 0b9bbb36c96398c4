// The child and dependent care credit of 1987: the expense ceiling, the rate by adjusted gross
// income, and the credit the two give, limited to the tax.
#pragma once

#include "amount.h"

namespace morvane::rules {

// The ceiling on the expenses the credit is computed on, by the number of dependents as typed.
amount care_expense_ceiling(amount dependents);

// 30% up to an adjusted gross income of 10,000, one point less for each full 2,000 above it, and
// 20% above 28,000.
amount care_credit_rate(amount adjusted_gross_income);

struct care_credit {
  amount expense_limit;      // the ceiling, or the expenses when they are smaller
  bool expenses_at_ceiling;  // the expenses reach the ceiling, which then limits them
  amount rate;
  amount credit;
  bool limited_to_tax;  // the credit came to more than the tax and is the tax
};

care_credit care_credit_of(amount dependents, amount expenses, amount adjusted_gross_income,
                           amount tax);

}  // namespace morvane::rules
