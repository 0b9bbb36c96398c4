/*
 * Flattens the nested parts of an estimate into one record by plain copying, with no arithmetic
 * and no checks. The sections must have stored their results beforehand: a value nobody set
 * arrives as the 0 it was reset to. All but one of the fields come from the estimate; the care
 * credit rate comes from the program's values around it.
 */
#include "estimate_summary.h"

namespace morvane::income {

summary_record summary_of(const income_program_values& values) {
  const estimate_values& estimate = values.estimate;
  const filing_values& filing = estimate.filing;
  const income_items& income = estimate.income;
  const adjustment_values& adjustments = estimate.adjustments;
  const itemized_values& itemized = estimate.itemized;
  // itemized_values has a single amount that is also called other_taxes; that one is not copied by
  // itself, and this name means the whole part.
  const other_tax_values& other_taxes = estimate.other_taxes;
  const payment_values& payments = estimate.payments;
  summary_record summary;
  summary.filing_status = filing.filing_status;
  summary.dependents = filing.dependents;
  summary.special_allowance_total = filing.special_allowance_total;
  summary.special_allowance_1 = filing.special_allowance_1;
  summary.special_allowance_2 = filing.special_allowance_2;
  summary.special_allowance_3 = filing.special_allowance_3;
  summary.special_allowance_4 = filing.special_allowance_4;
  // Both candidates for the deduction are copied, but not deduction_used, so a reader of the
  // record has to compare the two to learn which one applied. An itemized total of 0 means the
  // user did not itemize.
  summary.itemized_total = itemized.itemized_total;
  summary.standard_deduction = filing.standard_deduction;
  summary.wages = income.wages;
  summary.interest_income = income.interest_income;
  summary.dividend_income = income.dividend_income;
  summary.state_refunds = income.state_refunds;
  summary.alimony_received = income.alimony_received;
  summary.business_income = income.business_income;
  summary.capital_gain = income.capital_gain;
  summary.capital_gain_distributions = income.capital_gain_distributions;
  summary.other_gains = income.other_gains;
  summary.pension_ira_distributions = income.pension_ira_distributions;
  summary.other_pensions = income.other_pensions;
  summary.rents_royalties = income.rents_royalties;
  summary.farm_income = income.farm_income;
  summary.unemployment_comp = income.unemployment_comp;
  // Taken from the adjustments, where the taxable share is kept; income.social_security_benefits
  // holds the whole amount received and must not be used here.
  summary.taxable_social_security = adjustments.taxable_social_security;
  summary.other_income = income.other_income;
  summary.total_income = income.total_income;
  summary.adjustments_total = adjustments.adjustments_total;
  summary.keogh = adjustments.keogh;
  summary.savings_penalty = adjustments.savings_penalty;
  summary.alimony_paid = adjustments.alimony_paid;
  summary.ira_deduction = adjustments.ira_deduction;
  summary.adjusted_gross_income = adjustments.adjusted_gross_income;
  summary.medical_allowed = itemized.medical_allowed;
  summary.taxes_total = itemized.taxes_total;
  summary.interest_allowed = itemized.interest_allowed;
  summary.contributions = itemized.contributions;
  summary.misc_allowed = itemized.misc_allowed;
  summary.casualty_allowed = itemized.casualty_allowed;
  summary.moving_expenses = itemized.moving_expenses;
  summary.taxable_income = estimate.tax.taxable_income;
  summary.tax = estimate.tax.tax;
  // This rate outlives a run, so the record can show the rate of an earlier estimate beside a
  // care_credit of 0.
  summary.care_credit_rate = values.care_credit_rate;
  summary.care_credit = estimate.credits.care_credit;
  summary.elderly_credit = estimate.credits.elderly_credit;
  summary.other_credits = estimate.credits.other_credits;
  summary.se_tax = other_taxes.se_tax;
  summary.spouse_se_tax = other_taxes.spouse_se_tax;
  summary.credit_recapture = other_taxes.credit_recapture;
  summary.tips_ss_tax = other_taxes.tips_ss_tax;
  summary.spouse_tips_ss_tax = other_taxes.spouse_tips_ss_tax;
  summary.ira_additional_tax = other_taxes.ira_additional_tax;
  summary.added_other_taxes = other_taxes.added_other_taxes;
  summary.tax_withheld = payments.tax_withheld;
  summary.estimated_payments = payments.estimated_payments;
  summary.excess_ss = payments.excess_ss;
  summary.spouse_excess_ss = payments.spouse_excess_ss;
  summary.earned_income_credit = payments.earned_income_credit;
  summary.exemptions_total = filing.exemptions_total;
  // Signed: a negative value means more was paid than is owed.
  summary.goal_tax = estimate.goal_tax;
  return summary;
}

}  // namespace morvane::income
