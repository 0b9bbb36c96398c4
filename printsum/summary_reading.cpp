/*
 * Runs the reading steps for the summary file one at a time through the error trap, each filling
 * the record in place, and then derives the status words and allowance count from it.
 */
#include "summary_reading.h"

#include "print_traps.h"
#include "report_table.h"

namespace morvane::printsum {

namespace {

constexpr int summary_file_number = 1;

}  // namespace

bool read_summary(console& screen, files& disk, print_values& values) {
  summary_record& summary = values.summary;
  for (const record_step& step : summary_reading_steps(disk, summary_file_number, summary)) {
    if (trapped_step(screen, print_trap, step.run) == step_outcome::abandoned) return false;
  }

  values.status_text = status_words(rules::filing_status_of(summary.filing_status));
  values.allowance_count = 0;
  for (const amount addition : {summary.special_allowance_1, summary.special_allowance_2,
                                summary.special_allowance_3, summary.special_allowance_4}) {
    // Additions of 750, 0, 600 and 0 give a count of 2.
    if (addition > 0) values.allowance_count += 1.0f;
  }
  return true;
}

}  // namespace morvane::printsum
