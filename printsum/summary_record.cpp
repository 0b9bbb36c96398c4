/*
 * Turns the one table of fields in file order into field numbers, values to write and targets to
 * read, so writer and reader agree on the order.
 */
#include "summary_record.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace morvane {

// The line lengths must cover the fields exactly, or writing would drop some or run past the
// table.
static_assert(std::accumulate(summary_line_lengths.begin(), summary_line_lengths.end(), 0) ==
              summary_field_count);

int summary_field_number(summary_field field) {
  const auto found = std::find(summary_fields.begin(), summary_fields.end(), field);
  return static_cast<int>(found - summary_fields.begin()) + 1;
}

std::vector<file_value> summary_line_values(const summary_record& record, int line) {
  if (line < 1 || line > summary_line_count) throw std::out_of_range("summary file line");
  int first = 0;
  for (int before = 0; before < line - 1; ++before) first += summary_line_lengths[before];
  std::vector<file_value> values;
  for (int index = first; index < first + summary_line_lengths[line - 1]; ++index) {
    values.emplace_back(record.*summary_fields[index]);
  }
  return values;
}

std::vector<value_target> summary_targets(summary_record& record, int first, int count) {
  // Field 50 with a count of 10 just fits; 51 with 10 throws.
  if (first < 1 || count < 0 || first - 1 + count > summary_field_count) {
    throw std::out_of_range("summary record fields");
  }
  std::vector<value_target> targets;
  for (int index = first - 1; index < first - 1 + count; ++index) {
    targets.emplace_back(&(record.*summary_fields[index]));
  }
  return targets;
}

}  // namespace morvane
