// The IRA deduction of 1987: the maximum by filing status, pension coverage and income, the
// married couples' choices, and the deduction allowed of a planned contribution.
#pragma once

#include "amount.h"
#include "filing_status.h"

namespace morvane::rules {

// The row of the IRA limit table, each with its own phase-out.
enum class ira_table_row {
  one_ira = 1,
  with_spousal_ira = 2,
  two_iras = 3,
};

// The limit of a row of the IRA limit table for an income; 0 above the table.
amount ira_limit_for(ira_table_row row, amount income);

struct ira_maximum {
  amount ira_income;  // total income less the adjustments so far
  ira_table_row table_row;
  amount maximum;
};

// The maximum deductible IRA contribution; a joint return counts as two IRAs until the couple
// says otherwise.
ira_maximum ira_maximum_of(filing_status status, bool pension_covered, amount total_income,
                           amount adjustments_total);

// What a married couple filing jointly contributes to.
enum class couple_iras {
  two_iras,
  one_ira,
  with_spousal_ira,  // an IRA and a spousal IRA for a nonworking spouse
};

// A joint return's maximum once the couple has said which IRAs they have.
ira_maximum couple_ira_maximum(const ira_maximum& two_iras, couple_iras iras, bool pension_covered);

struct ira_deduction {
  amount deduction;
  bool limited;  // the planned contribution was above the maximum
};

ira_deduction ira_deduction_of(amount planned, amount maximum);

}  // namespace morvane::rules
