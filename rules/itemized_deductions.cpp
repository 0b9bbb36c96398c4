/*
 * Carries a pair of running totals, spent and allowed, through the categories of itemized
 * deductions. Medical expenses start the pair; the later functions take the totals so far and
 * return new ones, changing nothing in place. Each category adds its whole expense to the first
 * total and only what its limit lets through to the second. The final allowed total is then
 * weighed against the standard deduction.
 */
#include "itemized_deductions.h"

#include "law_1987.h"

namespace morvane::rules {

namespace {

// The part of an amount above a limit; nothing when it does not pass the limit.
amount above_limit(amount value, amount limit) {
  // An amount equal to the limit gives 0, as does a negative amount under a positive limit.
  return value > limit ? value - limit : 0.0f;
}

}  // namespace

itemized_totals with_fully_allowed(const itemized_totals& totals, amount expense) {
  return {totals.expense_total + expense, totals.allowed_total + expense};
}

medical_deduction medical_deduction_of(amount medical_expenses, amount limit_7_5_percent) {
  const amount allowed = above_limit(medical_expenses, limit_7_5_percent);
  return {allowed, {medical_expenses, allowed}};
}

amount taxes_total_of(amount state_local_income_taxes, amount real_estate_taxes,
                      amount other_taxes) {
  return state_local_income_taxes + real_estate_taxes + other_taxes;
}

interest_deduction interest_deduction_of(const itemized_totals& totals, amount mortgage_interest,
                                         amount other_interest) {
  interest_deduction found{};
  found.interest_total = mortgage_interest + other_interest;
  found.other_allowed = other_interest * personal_interest_allowed_share;
  found.other_disallowed = other_interest * personal_interest_disallowed_share;
  found.interest_allowed = mortgage_interest + found.other_allowed;
  // Only the other interest is added here, since the mortgage interest is already in the totals
  // and would count twice. With 5000 of mortgage and 1000 of other interest, the totals grow by
  // 1000 and 650.
  found.totals = {totals.expense_total + other_interest,
                  totals.allowed_total + found.other_allowed};
  return found;
}

itemized_totals with_employee_business_expenses(const itemized_totals& totals,
                                                amount employee_business_expenses,
                                                amount limit_2_percent) {
  itemized_totals found = totals;
  found.expense_total = found.expense_total + employee_business_expenses;
  // At or below the limit nothing is allowed yet, but the expense still counts as spent;
  // miscellaneous_deduction_of settles the shared limit afterwards.
  if (employee_business_expenses > limit_2_percent) {
    found.allowed_total = found.allowed_total - limit_2_percent + employee_business_expenses;
  }
  return found;
}

// Expects totals that have been through with_employee_business_expenses with the same expenses and
// limit. Otherwise the limit would be taken twice or not at all.
miscellaneous_deduction miscellaneous_deduction_of(const itemized_totals& totals,
                                                   amount employee_business_expenses,
                                                   amount misc_expenses, amount limit_2_percent) {
  miscellaneous_deduction found{};
  found.combined = employee_business_expenses + misc_expenses;
  // This is the allowance for both kinds together, not what this step adds to the totals. With
  // 1000 and 300 against 800 it is 500, of which 200 was added earlier and 300 is added below.
  found.allowed = above_limit(found.combined, limit_2_percent);
  found.totals = totals;
  found.totals.expense_total = found.totals.expense_total + misc_expenses;
  // The limit was taken at the employee business expenses when they passed it alone.
  if (employee_business_expenses > limit_2_percent) {
    found.totals.allowed_total = found.totals.allowed_total + misc_expenses;
  } else if (found.combined > limit_2_percent) {
    // Neither kind passed the limit alone as the first one, so it is taken off here: 500 and 500
    // against 800 add 200.
    found.totals.allowed_total = found.totals.allowed_total + (found.combined - limit_2_percent);
  }
  return found;
}

amount casualty_reduced_by(amount events, amount limit_10_percent) {
  return limit_10_percent + events * casualty_floor_per_event;
}

casualty_deduction casualty_deduction_of(const itemized_totals& totals, amount casualty_losses,
                                         amount events, amount limit_10_percent) {
  casualty_deduction found{};
  const amount floors = events * casualty_floor_per_event;
  found.reduced_by = casualty_reduced_by(events, limit_10_percent);
  // This goes below 0 when the loss is smaller than its floors; above_limit then allows nothing
  // under a limit of 0 or more.
  found.after_floor = casualty_losses - floors;
  // Two events and a loss of 5000 leave 4800 after the floors, and 1800 above a limit of 3000.
  found.allowed = above_limit(found.after_floor, limit_10_percent);
  found.totals = {totals.expense_total + casualty_losses, totals.allowed_total + found.allowed};
  return found;
}

deduction_choice deduction_used_of(amount itemized_total, amount standard_deduction) {
  const bool itemizing = itemized_total > standard_deduction;
  return {itemizing ? itemized_total : standard_deduction, itemizing};
}

}  // namespace morvane::rules
