/*
 * Walks the table of page lines in order, drops those whose test fails for this source, and turns
 * the rest into print items sent through a printer guarded by the trap. The values are gathered
 * once, so the tests, the choice of pictures and the fields shown all read the same source and
 * estimate. The notice and its pause come before anything is sent to the printer.
 */
#include "printed_estimate.h"

#include <string>
#include <variant>
#include <vector>

#include "estimate_page_table.h"
#include "law_1987.h"
#include "layout.h"
#include "notice_places.h"
#include "source_choices.h"
#include "withholding_over_periods.h"
#include "withholding_trap.h"

namespace morvane::withhold {

namespace {

// Everything the page's lines show.
struct page_values {
  // The source, the estimate and the date are borrowed from the caller, so these values must not
  // outlive the printing call; only the sums over the periods are held here.
  const income_source& source;
  const rules::withholding_result& estimate;
  rules::withholding_over_periods over_periods;
  std::string_view date;
};

bool is_printed(page_test when, const page_values& values) {
  const rules::withholding_criteria& criteria = values.source.criteria;
  // An extra under the smallest amount counts as none: 0.005 prints the line that says no
  // additional tax.
  const bool no_extra = criteria.extra_requested < rules::smallest_amount;
  const bool extended = criteria.period_count > 1;
  switch (when) {
    case page_test::always:
      return true;
    case page_test::no_extra_requested:
      return no_extra;
    case page_test::extra_requested:
      return !no_extra;
    case page_test::extra_reduced:
      // An exact comparison: 98.00 requested against 94.83 withheld prints the lines on the
      // reduction.
      return criteria.extra_requested != values.estimate.extra_tax;
    case page_test::extended:
      return extended;
    case page_test::not_extended:
      return !extended;
  }
  return false;
}

picture_value value_of(page_value shown, const page_values& values) {
  const rules::withholding_criteria& criteria = values.source.criteria;
  switch (shown) {
    case page_value::none:
      break;
    case page_value::date:
      return std::string(values.date);
    case page_value::source_name:
      return values.source.name;
    case page_value::marital_rates:
      return std::string(entry_of(criteria.marital).report_text);
    case page_value::exemptions:
      return criteria.exemptions;
    case page_value::pay_period_name:
      return std::string(entry_of(criteria.period).report_name);
    case page_value::period_count:
      return criteria.period_count;
    case page_value::total_pay:
      return criteria.total_pay;
    case page_value::extra_requested:
      return criteria.extra_requested;
    case page_value::regular_withholding:
      return values.estimate.regular_withholding;
    case page_value::extra_tax:
      return values.estimate.extra_tax;
    case page_value::total_withholding:
      return values.estimate.total_withholding;
    case page_value::regular_over_periods:
      return values.over_periods.regular;
    case page_value::extra_over_periods:
      return values.over_periods.extra;
    case page_value::total_over_periods:
      return values.over_periods.total;
  }
  return std::string();
}

std::vector<item> line_items(const page_line& line, const page_values& values) {
  std::vector<picture_value> shown;
  // Unused places are skipped, so the picture gets only real values, in the table's order. A sized
  // line must have its amount in the first place: the same place selects the table of pictures,
  // and std::get throws if it holds text.
  for (const page_value each : line.shows) {
    if (each != page_value::none) shown.push_back(value_of(each, values));
  }
  // A sized line is chosen by its one value, an amount.
  const std::string form(
      line.sized ? picture_by_size(sized_pictures(line.shows[0]), std::get<amount>(shown[0]))
                 : line.picture.text());
  std::vector<item> items;
  if (line.centred) items.emplace_back(centred_on_printed_line(form));
  if (shown.empty()) {
    items.emplace_back(form);
  } else {
    items.emplace_back(picture{form, std::move(shown)});
  }
  return items;
}

void show_printing_notice(console& screen) {
  constexpr int printer_notice_column = 8;
  screen.show_at(notice_row, printer_notice_column,
                 "Make sure your printer is on and the top of the page is lined up.");
  // Blanks the first notice before the second, shorter one is written on the same row.
  pause_under_notice(screen, printer_notice_column);
  // Stays until the row is blanked for the next question.
  screen.show_at(notice_row, 22, "Printing current withholding estimate");
}

}  // namespace

void print_withholding_estimate(console& screen, files& disk, const income_source& source,
                                const rules::withholding_result& estimate, std::string_view date) {
  show_printing_notice(screen);
  const page_values values{
      source, estimate, rules::withholding_over_periods_of(estimate, source.criteria.period_count),
      date};
  // Each line is one step under the trap: after a failure only that line is printed again; once
  // the printing is abandoned, the lines left do nothing.
  trapped_printer page(screen, disk, estimate_printer_traps);
  for (const page_line& line : estimate_page_lines()) {
    if (is_printed(line.when, values)) page.print(printer, line_items(line, values));
  }
  // Reached after an abandoned printing too. A failure here is retried like that of a line, so the
  // form feed is not lost.
  page.end_page();
}

}  // namespace morvane::withhold
