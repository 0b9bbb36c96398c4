/*
 * Runs one estimate by passing a single set of answers through the sections, where later ones
 * build on what earlier ones stored. The answers end with the run; the estimate worked out from
 * them stays in the caller's values, from which the save step then works.
 */
#include "estimate_run.h"

#include <string>

#include "adjustments_section.h"
#include "credits_section.h"
#include "estimate_answers.h"
#include "filing_section.h"
#include "income_section.h"
#include "itemized_section.h"
#include "layout.h"
#include "other_taxes_section.h"
#include "payments_section.h"
#include "saving_section.h"
#include "tax_section.h"

namespace morvane::income {

void ask_estimate(console& screen, income_program_values& values) {
  show_title_line(screen,
                  std::string(26, ' ') + "1987 INCOME TAX FORECASTER" + std::string(27, ' '));
  // No answer of an earlier run is offered again.
  rules::estimate_answers answers;
  ask_filing_section(screen, answers);
  ask_income_section(screen, answers);
  ask_adjustments_section(screen, answers);
  ask_itemized_section(screen, answers);
  compute_tax_section(screen, answers);
  ask_credits_section(screen, answers);
  ask_other_taxes_section(screen, answers);
  ask_payments_section(screen, answers);
  values.estimate = rules::estimate_of(answers);
  // A run without a care credit leaves the earlier rate standing: .25 from one run is still there
  // after a second that declines it.
  if (values.estimate.credits.care)
    values.last_care_credit_rate = values.estimate.credits.care->rate;
}

void estimate_run(console& screen, files& disk, income_program_values& values,
                  answers_record* record) {
  ask_estimate(screen, values);
  // Before the print question, whose yes hands over to MVPRINT.
  if (record) record->append_run(screen);
  save_estimate(screen, disk, values);
}

}  // namespace morvane::income
