/*
 * Finds the largest deductible IRA contribution in up to two steps, then cuts a planned
 * contribution to it. ira_maximum_of settles the income, the table row and a first maximum; for a
 * joint return, couple_ira_maximum adjusts that result to the couple's choice. Both use a full
 * limit where they can and read the phase-out table otherwise.
 */
#include "ira_deduction.h"

#include "law_1987.h"
#include "tax_tables.h"

namespace morvane::rules {

amount ira_limit_for(ira_table_row row, amount income) {
  // The enumerators start at 1, the table at 0.
  const auto index = static_cast<std::size_t>(static_cast<int>(row) - 1);
  // The first entry whose bound reaches the income wins, so the entries must stand in rising order
  // of income. A bound belongs to its own entry: 35000 still gets 100 for one IRA, 35000.01 gets
  // 0.
  for (const ira_limit& entry : ira_limit_table[index]) {
    if (entry.income_bound >= income) return entry.limit;
  }
  return 0;
}

ira_maximum ira_maximum_of(filing_status status, bool pension_covered, amount total_income,
                           amount adjustments_total) {
  ira_maximum found{total_income - adjustments_total, ira_table_row::one_ira, 0};
  // Every status but a joint return, qualifying widow(er)s and separate returns included, has
  // one IRA.
  found.table_row = is_joint(status) ? ira_table_row::two_iras : ira_table_row::one_ira;
  const bool one_ira = found.table_row == ira_table_row::one_ira;
  // Without pension coverage income plays no part, so this test must come before the income ones.
  if (!pension_covered) {
    found.maximum = one_ira ? ira_limit_one_ira : ira_limit_two_iras;
  } else if (found.ira_income < ira_full_limit_income_one_ira && one_ira) {
    found.maximum = ira_limit_one_ira;
  } else if (found.ira_income < ira_full_limit_income_couple && !one_ira) {
    found.maximum = ira_limit_two_iras;
  } else {
    found.maximum = ira_limit_for(found.table_row, found.ira_income);
  }
  return found;
}

// Expects the result of ira_maximum_of for a joint return, with the same pension coverage, since
// the one-IRA case halves the maximum found there.
ira_maximum couple_ira_maximum(const ira_maximum& two_iras, couple_iras iras,
                               bool pension_covered) {
  ira_maximum found = two_iras;
  switch (iras) {
    case couple_iras::two_iras:
      break;
    case couple_iras::one_ira:
      found.maximum = found.maximum * couple_one_ira_share;
      break;
    case couple_iras::with_spousal_ira:
      // The full limit is set directly and the row stays two_iras; the row changes only when the
      // table is read, as at 45000, which gives 1238.
      if (!pension_covered || found.ira_income < ira_full_limit_income_couple) {
        found.maximum = ira_limit_with_spousal_ira;
      } else {
        found.table_row = ira_table_row::with_spousal_ira;
        found.maximum = ira_limit_for(found.table_row, found.ira_income);
      }
      break;
  }
  return found;
}

ira_deduction ira_deduction_of(amount planned, amount maximum) {
  // A contribution equal to the maximum is not limited, and one below it passes through unchanged.
  if (!(planned > maximum)) return {planned, false};
  return {maximum, true};
}

}  // namespace morvane::rules
