/*
 * Gathers results of the earlier sections for the tax rules, stores what they return in the
 * estimate and shows taxable income and tax on the panel. Those sections must have run first,
 * since their totals are taken as they stand.
 */
#include "tax_section.h"

#include "summary_panel.h"

namespace morvane::income {

void compute_tax_section(console& screen, estimate_values& estimate) {
  const income_items& income = estimate.income;
  const rules::income_tax found = rules::income_tax_of({
      .adjusted_gross_income = estimate.adjustments.adjusted_gross_income,
      .deduction_used = estimate.itemized.deduction_used,
      .exemptions_total = estimate.filing.exemptions_total,
      .filing_status = estimate.filing.filing_status,
      .capital_gain = income.capital_gain,
      .capital_gain_distributions = income.capital_gain_distributions,
      .other_gains = income.other_gains,
  });
  tax_values& tax = estimate.tax;
  tax.taxable_income = found.taxable_income;
  show_panel_amount(screen, panel_row::taxable_income, tax.taxable_income);
  // This marker is not replaced by the finished one here, so it stays beside the tax after the
  // section ends.
  show_panel_marker(screen, panel_row::tax_needed, asking_marker);
  tax.schedule_row = static_cast<amount>(found.schedule);
  tax.tax = found.tax;
  tax.net_gains = found.net_gains;
  tax.income_less_gains = found.income_less_gains;
  tax.tax_on_rest = found.tax_on_rest;
  show_panel_amount(screen, panel_row::tax_needed, tax.tax);
  // The goal begins as the computed tax and is a separate field, so changing it leaves tax.tax
  // intact.
  estimate.goal_tax = tax.tax;
}

}  // namespace morvane::income
