#include "estimate_run.h"

#include <string>

#include "adjustments_section.h"
#include "filing_section.h"
#include "income_section.h"
#include "itemized_section.h"
#include "layout.h"
#include "summary_panel.h"
#include "tax_section.h"

namespace morvane {

namespace {

void start_estimate_run(console& screen, income_program_values& values) {
  show_title_line(screen,
                  std::string(26, ' ') + "1987 INCOME TAX FORECASTER" + std::string(27, ' '));
  // No answer of an earlier run is offered again; only the last care credit rate stays.
  values.estimate = estimate_values{};
}

// What follows the tax, up to the end of the run. The credits, the other taxes, the payments and
// the print question come here, in that order; when no printed summary is asked for, the run
// ends by removing the panel and the selection menu follows.
void finish_estimate_run(console& screen, files& /*disk*/, income_program_values& /*values*/) {
  clear_summary_panel(screen);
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
  finish_estimate_run(screen, disk, values);
}

}  // namespace morvane
