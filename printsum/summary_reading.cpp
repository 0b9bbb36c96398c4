#include "summary_reading.h"

#include <functional>

#include "print_traps.h"
#include "report_table.h"

namespace morvane::printsum {

namespace {

constexpr int summary_file_number = 1;
// The file is read in two parts, whatever lines the values stand on.
constexpr int first_part_count = 53;

}  // namespace

bool read_summary(console& screen, files& disk, print_values& values) {
  summary_record& summary = values.summary;
  const auto read = [&](const std::function<void()>& step) {
    return trapped_step(screen, print_trap, step) != step_outcome::abandoned;
  };
  const bool all_read =
      read([&] { disk.open_file(summary_file_name, file_mode::input, summary_file_number); }) &&
      read([&] {
        disk.read_values(summary_file_number, summary_targets(summary, 1, first_part_count));
      }) &&
      read([&] {
        disk.read_values(
            summary_file_number,
            summary_targets(summary, first_part_count + 1, summary_field_count - first_part_count));
      }) &&
      read([&] { disk.close_file(summary_file_number); });
  if (!all_read) return false;

  values.status_text = status_words(summary.filing_status);
  values.allowance_count = 0;
  for (const amount addition : {summary.special_allowance_1, summary.special_allowance_2,
                                summary.special_allowance_3, summary.special_allowance_4}) {
    if (addition > 0) values.allowance_count += 1.0f;
  }
  return true;
}

}  // namespace morvane::printsum
