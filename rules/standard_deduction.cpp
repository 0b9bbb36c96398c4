/*
 * Picks the deduction in two passes. The status first sets a plain base, which stands when there
 * are no additions for age or blindness. With additions, a second table replaces that base, and
 * further additions are recognized by comparing their total with multiples of the allowance.
 */
#include "standard_deduction.h"

#include "law_1987.h"

namespace morvane::rules {

namespace {

bool joint_rates(filing_status status) {
  return status == filing_status::married_joint || status == filing_status::qualifying_widow;
}

}  // namespace

amount age_or_blindness_allowance(filing_status status) {
  if (joint_rates(status) || status == filing_status::married_separate) return married_allowance;
  return unmarried_allowance;
}

standard_deduction standard_deduction_of(filing_status status,
                                         const std::array<amount, 4>& special_allowances) {
  standard_deduction found{};
  if (joint_rates(status)) {
    found.base = standard_deduction_joint;
  } else if (status == filing_status::married_separate) {
    found.base = standard_deduction_separate;
  } else {
    found.base = standard_deduction_other;
  }
  // Only the sum matters from here on, not whose addition it is.
  found.special_allowance_total =
      special_allowances[0] + special_allowances[1] + special_allowances[2] + special_allowances[3];
  const amount total = found.special_allowance_total;
  found.extra = 0;
  if (total <= 0) {
    found.deduction = found.base + found.extra;
    return found;
  }
  if (joint_rates(status)) {
    // This base already covers the first addition, so the extra counts from the second. Two joint
    // additions total 1200 and give 5600 + 600 = 6200.
    found.base = joint_base_with_allowance;
    // The multiples are compared exactly, so the additions must be the allowance of the same
    // status; a total that matches no multiple leaves the extra at 0.
    if (total == 2 * married_allowance) found.extra = married_allowance;
    if (total == 3 * married_allowance) found.extra = 2 * married_allowance;
    if (total == 4 * married_allowance) found.extra = 3 * married_allowance;
  } else if (status == filing_status::single) {
    found.base = single_base_with_allowance;
    if (total == 2 * unmarried_allowance) found.extra = unmarried_allowance;
  } else if (status == filing_status::head_of_household) {
    found.base = head_of_household_base_with_allowance;
    if (total == 2 * unmarried_allowance) found.extra = unmarried_allowance;
  } else {
    // Married filing separately, and a fractional status, which is none of the others.
    found.base = separate_base_with_allowance;
    if (total == 2 * married_allowance) found.extra = married_allowance;
  }
  found.deduction = found.base + found.extra;
  return found;
}

}  // namespace morvane::rules
