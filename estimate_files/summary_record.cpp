#include "summary_record.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace morvane {

namespace {

// How many fields each line of the file holds, line 1 first.
constexpr std::array summary_line_lengths{9, 10, 10, 10, 10, 10};
static_assert(std::accumulate(summary_line_lengths.begin(), summary_line_lengths.end(), 0) ==
              summary_field_count);

// The reader takes the values in two parts, whatever lines they stand on.
constexpr int first_part_count = 53;

// The values of the fields numbered `first` on, `count` of them, for one write_values call.
std::vector<file_value> field_values(const summary_record& record, int first, int count) {
  std::vector<file_value> values;
  for (int index = first - 1; index < first - 1 + count; ++index) {
    values.emplace_back(record.*summary_fields[index]);
  }
  return values;
}

// Targets for one read_values call: `count` fields from field number `first` on.
std::vector<value_target> field_targets(summary_record& record, int first, int count) {
  std::vector<value_target> targets;
  for (int index = first - 1; index < first - 1 + count; ++index) {
    targets.emplace_back(&(record.*summary_fields[index]));
  }
  return targets;
}

}  // namespace

int summary_field_number(summary_field field) {
  const auto found = std::find(summary_fields.begin(), summary_fields.end(), field);
  return static_cast<int>(found - summary_fields.begin()) + 1;
}

record_steps summary_writing_steps(files& disk, int number, const summary_record& record) {
  using kind = file_step::kind;
  record_steps steps{{kind::open, [&disk, number] {
                        disk.open_file(summary_file_name, file_mode::output, number);
                      }}};
  int first = 1;
  for (const int count : summary_line_lengths) {
    steps.push_back({kind::write, [&disk, number, &record, first, count] {
                       disk.write_values(number, field_values(record, first, count));
                     }});
    first += count;
  }
  // Kept for MVPRINT, which prints it whatever another run writes meanwhile.
  steps.push_back({kind::close, [&disk, number] { disk.close_and_hold(number); }});
  return steps;
}

record_steps summary_reading_steps(files& disk, int number, summary_record& record) {
  using kind = file_step::kind;
  constexpr int second_part_count = summary_field_count - first_part_count;
  return {
      {kind::open,
       [&disk, number] { disk.open_file(summary_file_name, file_mode::input, number); }},
      {kind::read,
       [&disk, number, &record] {
         disk.read_values(number, field_targets(record, 1, first_part_count));
       }},
      {kind::read,
       [&disk, number, &record] {
         disk.read_values(number, field_targets(record, first_part_count + 1, second_part_count));
       }},
      {kind::close, [&disk, number] { disk.close_file(number); }},
  };
}

}  // namespace morvane
