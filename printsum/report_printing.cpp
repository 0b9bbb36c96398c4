/*
 * Prints the estimate summary in two stages that share one trapped_printer. The heading opens the
 * printer as a numbered file, prints the titles and closes it again. The body then walks the rows
 * from report_body_lines, tests each one against the summary, fills its picture and prints it.
 * Steps answer false when the report is to stop, and the first false skips all that would follow.
 */
#include "report_printing.h"

#include <string>
#include <string_view>
#include <vector>

#include "clock.h"
#include "itemized_deductions.h"
#include "print_traps.h"
#include "report_table.h"

namespace morvane::printsum {

namespace {

constexpr int printer_file_number = 1;
constexpr std::string_view report_title = "MORVANE ESTIMATE SUMMARY";
constexpr std::string_view dated_title = "1987 TAX YEAR FORECAST - as of \\        \\";

// The && chain fixes the order of open, titles, blank lines and close.
bool print_heading(trapped_printer& report, files& disk) {
  const int number = printer_file_number;
  return report.step([&] { disk.open_file(printer_name, file_mode::output, number); }) &&
         report.print(number, {centred_on_printed_line(report_title), std::string(report_title)}) &&
         report.print(number, {centred_on_printed_line(dated_title),
                               picture{std::string(dated_title), {date_text()}}}) &&
         report.print(number, {}) && report.print(number, {}) &&
         report.step([&] { disk.close_file(number); });
}

// Both ends are included. Field numbers start at 1 but the array at 0, hence the - 1.
amount sum_of_fields(const summary_record& summary, summary_field first, summary_field last) {
  amount sum = 0;
  for (int number = summary_field_number(first); number <= summary_field_number(last); ++number) {
    sum += summary.*summary_fields[number - 1];
  }
  return sum;
}

// 9 gives 1, 10 and 99 give 2, 100 gives 3. Zero and negative counts give 1, and larger counts
// stay at 3.
int digits_of_count(amount count) {
  if (count > 99) return 3;
  if (count > 9) return 2;
  return 1;
}

// The tested field is read only in the cases that need it, because rows without a field test leave
// it null.
bool is_printed(const report_line& line, const summary_record& summary) {
  const bool itemizing =
      rules::deduction_used_of(summary.itemized_total, summary.standard_deduction).itemizing;
  switch (line.when) {
    case print_test::always:
      return true;
    case print_test::not_zero:
      return summary.*line.tested != 0;
    case print_test::zero:
      return summary.*line.tested == 0;
    case print_test::digits_needed:
      return digits_of_count(summary.*line.tested) == line.digits;
    case print_test::itemizing:
      return itemizing;
    case print_test::not_itemizing:
      return !itemizing;
    case print_test::itemizing_and_not_zero:
      return itemizing && summary.*line.tested != 0;
    case print_test::sum_above_zero:
      return sum_of_fields(summary, line.tested, line.last_summed) > 0;
  }
  return false;
}

std::vector<picture_value> picture_values(const report_line& line, const print_values& values) {
  switch (line.shows) {
    case line_value::none:
      return {};
    case line_value::field:
      return {values.summary.*line.shown};
    case line_value::status_text:
      return {values.status_text};
    case line_value::allowance_count:
      return {values.allowance_count};
  }
  return {};
}

std::vector<item> line_items(const report_line& line, const print_values& values) {
  std::vector<item> items;
  // The column item goes in first so that the picture starts there.
  if (line.centred) items.emplace_back(centred_on_printed_line(line.picture.text()));
  items.emplace_back(picture{std::string(line.picture.text()), picture_values(line, values)});
  return items;
}

bool print_body(trapped_printer& report, const print_values& values) {
  for (const report_line& line : report_body_lines()) {
    // A row that fails its test is passed over, while a print that answers false ends the body.
    if (is_printed(line, values.summary) && !report.print(printer, line_items(line, values))) {
      return false;
    }
  }
  return true;
}

}  // namespace

void print_report(console& screen, files& disk, const print_values& values) {
  trapped_printer report(screen, disk, report_traps);
  if (print_heading(report, disk) && print_body(report, values)) {
    report.end_page();
  }
}

}  // namespace morvane::printsum
