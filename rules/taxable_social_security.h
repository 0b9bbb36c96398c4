// The taxable part of social security benefits in 1987, and total income and adjusted gross
// income once it replaces the half of the benefits counted so far.
#pragma once

#include "adjusted_gross_income.h"
#include "amount.h"
#include "filing_status.h"

namespace morvane::rules {

struct social_security_taxation {
  amount base_amount;
  amount other_income;  // adjusted gross income without the benefits
  amount half;          // half the benefits, the most that can be taxed
  amount half_excess;   // half of what other income and half the benefits pass the base by
  amount taxable;
};

social_security_taxation social_security_taxation_of(filing_status status,
                                                     amount adjusted_gross_income,
                                                     amount social_security_benefits);

struct benefits_adjustment {
  social_security_taxation taxation;
  amount total_income;
  amount adjusted_gross_income;
  percentage_limits limits;
};

// Total income and adjusted gross income hold half the benefits; they get the taxable part in
// its place, and the limits follow.
benefits_adjustment adjusted_for_taxable_benefits(filing_status status, amount total_income,
                                                  amount adjusted_gross_income,
                                                  amount social_security_benefits);

}  // namespace morvane::rules
