// The itemized deductions of 1987, category by category with their limits, as running totals of
// what was spent and what is allowed; and the choice between them and the standard deduction.
#pragma once

#include "amount.h"

namespace morvane::rules {

struct itemized_totals {
  amount expense_total;  // everything entered
  amount allowed_total;  // the itemized deductions: what the limits allow of it
};

// The totals with an expense that is allowed whole: a tax, home mortgage interest, contributions,
// moving expenses.
itemized_totals with_fully_allowed(const itemized_totals& totals, amount expense);

struct medical_deduction {
  amount allowed;  // the part above the 7.5% limit
  itemized_totals totals;
};

// Medical expenses are the first category: they start both totals.
medical_deduction medical_deduction_of(amount medical_expenses, amount limit_7_5_percent);

amount taxes_total_of(amount state_local_income_taxes, amount real_estate_taxes,
                      amount other_taxes);

struct interest_deduction {
  amount interest_total;
  amount other_allowed;
  amount other_disallowed;
  amount interest_allowed;
  itemized_totals totals;
};

// The interest once the other (personal) interest joins the mortgage interest, which the totals
// already hold.
interest_deduction interest_deduction_of(const itemized_totals& totals, amount mortgage_interest,
                                         amount other_interest);

// Employee business expenses and miscellaneous expenses count together above the 2% limit. The
// employee business expenses come first; when they pass the limit alone, the limit is taken off
// there and the miscellaneous expenses count whole.
itemized_totals with_employee_business_expenses(const itemized_totals& totals,
                                                amount employee_business_expenses,
                                                amount limit_2_percent);

struct miscellaneous_deduction {
  amount combined;  // employee business and miscellaneous expenses
  amount allowed;   // the part of them above the 2% limit
  itemized_totals totals;
};

miscellaneous_deduction miscellaneous_deduction_of(const itemized_totals& totals,
                                                   amount employee_business_expenses,
                                                   amount misc_expenses, amount limit_2_percent);

struct casualty_deduction {
  amount reduced_by;  // the floors of the events and the 10% limit
  amount after_floor;
  amount allowed;  // the part after the floors above the 10% limit
  itemized_totals totals;
};

// What a loss from `events` separate casualties is reduced by before it is allowed.
amount casualty_reduced_by(amount events, amount limit_10_percent);

// `events` is the number of separate casualties, 0 when there is no loss.
casualty_deduction casualty_deduction_of(const itemized_totals& totals, amount casualty_losses,
                                         amount events, amount limit_10_percent);

struct deduction_choice {
  amount deduction_used;
  bool itemizing;  // the itemized deductions are larger than the standard deduction
};

// The larger of the itemized deductions and the standard deduction; the standard one when equal.
deduction_choice deduction_used_of(amount itemized_total, amount standard_deduction);

}  // namespace morvane::rules
