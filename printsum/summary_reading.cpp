#include "summary_reading.h"

#include "print_traps.h"
#include "report_table.h"

namespace morvane {

namespace {

constexpr int summary_file_number = 1;
// The file is read in two parts, whatever lines the values stand on.
constexpr int first_part_count = 53;

}  // namespace

void read_summary(console& screen, files& disk, print_values& values) {
  summary_record& summary = values.summary;
  trapped_step(screen, print_trap,
               [&] { disk.open_file(summary_file_name, file_mode::input, summary_file_number); });
  trapped_step(screen, print_trap, [&] {
    disk.read_values(summary_file_number, summary_targets(summary, 1, first_part_count));
  });
  trapped_step(screen, print_trap, [&] {
    disk.read_values(summary_file_number, summary_targets(summary, first_part_count + 1,
                                                          summary_field_count - first_part_count));
  });
  trapped_step(screen, print_trap, [&] { disk.close_file(summary_file_number); });

  values.status_text = status_words(summary.filing_status);
  values.allowance_count = 0;
  for (const amount addition : {summary.special_allowance_1, summary.special_allowance_2,
                                summary.special_allowance_3, summary.special_allowance_4}) {
    if (addition > 0) values.allowance_count += 1.0f;
  }
}

}  // namespace morvane
