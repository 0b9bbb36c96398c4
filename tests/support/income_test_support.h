// Running one section of an estimate on the in-memory console with scripted answers.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "console.h"
#include "estimate_values.h"
#include "picture.h"
#include "program_run.h"
#include "summary_panel.h"

namespace morvane::testing {

struct section_run : program_run {
  income::estimate_values estimate;

  // Runs a section, or several, on the estimate; none of them hands over or stops.
  template <typename Section>
  void run(Section section) {
    const program_end end = run_steps([&] { section(screen, estimate); });
    EXPECT_TRUE(ended || waiting) << "the section " << end_text(end);
  }
};

// An estimate of a couple with cents, a loss and an overpayment among its values.
inline income::income_program_values overpaid_estimate() {
  income::income_program_values values;
  income::estimate_values& estimate = values.estimate;
  estimate.filing.filing_status = 2;
  estimate.filing.dependents = 3;
  estimate.filing.special_allowance_1 = 600;
  estimate.filing.special_allowance_total = 600;
  estimate.filing.standard_deduction = 5600;
  estimate.filing.exemptions_total = 5700;
  estimate.income.wages = 41234.56f;
  estimate.income.business_income = -1500.5f;
  estimate.income.total_income = 39734.06f;
  estimate.adjustments.ira_deduction = 2000;
  estimate.adjustments.adjustments_total = 2000;
  estimate.adjustments.adjusted_gross_income = 37734.06f;
  estimate.tax.taxable_income = 26434.06f;
  estimate.tax.tax = 3645.1f;
  estimate.credits.care_credit = 480;
  estimate.other_taxes.tips_ss_tax = 57.2f;
  estimate.payments.tax_withheld = 4000;
  estimate.payments.excess_ss = 443.3f;
  estimate.goal_tax = -1221.0f;
  values.care_credit_rate = 0.2f;
  return values;
}

// An amount as the summary panel shows it.
inline std::string panel_amount(amount value) {
  return format_picture(income::amount_picture, {value});
}

}  // namespace morvane::testing
