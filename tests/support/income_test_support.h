// Running one section of an estimate on the in-memory console with scripted answers.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "console.h"
#include "estimate.h"
#include "estimate_answers.h"
#include "estimate_run.h"
#include "picture.h"
#include "program_run.h"
#include "summary_panel.h"

namespace morvane::testing {

struct section_run : program_run {
  rules::estimate_answers household;  // the answers given so far

  // Runs a section, or several, on the answers; none of them hands over or stops.
  template <typename Section>
  void run(Section section) {
    const program_end end = run_steps([&] { section(screen, household); });
    EXPECT_TRUE(ended || waiting) << "the section " << end_text(end);
  }

  rules::estimate estimate() const { return rules::estimate_of(household); }
};

// A couple with cents, a loss and an overpayment among its answers: 65 and over, three
// exemptions, an IRA, a care credit, unreported tips and more paid than the tax.
inline rules::estimate_answers overpaid_household() {
  rules::estimate_answers answers;
  answers.filing = {2, true, false, false, false, 3, false};
  answers.income.wages = 41234.56f;
  answers.income.other_sources = true;
  answers.income.business_income = -1500.5f;
  answers.adjustments.ira = rules::ira_answers{rules::couple_iras::two_iras, 2000};
  answers.credits.care = rules::care_answers{1, 3000};
  answers.other_taxes.tips = rules::tips_answers{800, 0};
  answers.payments.tax_withheld = 4000;
  answers.payments.excess_ss_earnings = 50000;
  return answers;
}

// The program's values after the overpaid household's run, an earlier run's care credit rate
// kept.
inline income::income_program_values overpaid_estimate() {
  return {rules::estimate_of(overpaid_household()), 0.2f};
}

// An amount as the summary panel shows it.
inline std::string panel_amount(amount value) {
  return format_picture(income::amount_picture, {value});
}

}  // namespace morvane::testing
