/*
 * Runs the whole estimate over the answers, takes only its tax part, and shows taxable income,
 * then the marked tax line with its amount.
 */
#include "tax_section.h"

#include "estimate.h"
#include "summary_panel.h"

namespace morvane::income {

void compute_tax_section(console& screen, const rules::estimate_answers& answers) {
  const rules::tax_result tax = rules::estimate_of(answers).tax;
  show_panel_amount(screen, panel_row::taxable_income, tax.taxable_income);
  show_panel_marker(screen, panel_row::tax_needed, asking_marker);
  show_panel_amount(screen, panel_row::tax_needed, tax.tax);
}

}  // namespace morvane::income
