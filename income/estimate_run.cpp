/*
 * Runs one estimate from a clean start: the stored values are reset, then each section in turn
 * asks, works out and stores its share in the same estimate_values. Later sections can read what
 * earlier ones left there, so the call order is part of the logic.
 */
#include "estimate_run.h"

#include <string>

#include "adjustments_section.h"
#include "credits_section.h"
#include "filing_section.h"
#include "income_section.h"
#include "itemized_section.h"
#include "layout.h"
#include "other_taxes_section.h"
#include "payments_section.h"
#include "saving_section.h"
#include "tax_section.h"

namespace morvane::income {

namespace {

void start_estimate_run(console& screen, income_program_values& values) {
  show_title_line(screen,
                  std::string(26, ' ') + "1987 INCOME TAX FORECASTER" + std::string(27, ' '));
  // No answer of an earlier run is offered again; only the last care credit rate stays.
  values.estimate = estimate_values{};
}

}  // namespace

void estimate_run(console& screen, files& disk, income_program_values& values) {
  start_estimate_run(screen, values);
  estimate_values& estimate = values.estimate;
  ask_filing_section(screen, estimate);
  ask_income_section(screen, estimate);
  ask_adjustments_section(screen, estimate);
  ask_itemized_section(screen, estimate);
  compute_tax_section(screen, estimate);
  // The rate is passed on its own because it lives beside the estimate, out of reach of the reset.
  ask_credits_section(screen, estimate, values.care_credit_rate);
  ask_other_taxes_section(screen, estimate);
  ask_payments_section(screen, estimate);
  save_estimate(screen, disk, values);
}

}  // namespace morvane::income
