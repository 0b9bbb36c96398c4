#include "printed_estimate.h"

#include <string>
#include <vector>

#include "layout.h"
#include "source_choices.h"
#include "withholding_trap.h"

namespace morvane::withhold {

namespace {

// Each printed line is one step under the trap: after a failure only that line is printed again;
// once the printing is abandoned, the lines left do nothing.
class report_printer {
 public:
  report_printer(console& screen, files& disk) : printing_(screen, disk, estimate_printer_traps) {}

  void line(const std::vector<item>& items) { printing_.print(printer, items); }
  void line(std::string text) { line(std::vector<item>{std::move(text)}); }
  void filled(std::string form, std::vector<picture_value> values) {
    line(std::vector<item>{picture{std::move(form), std::move(values)}});
  }
  void centred(std::string text) {
    const tab_to centring = centred_on_printed_line(text);
    line(std::vector<item>{centring, std::move(text)});
  }
  void centred_picture(std::string form, std::vector<picture_value> values) {
    const tab_to centring = centred_on_printed_line(form);
    line(std::vector<item>{centring, picture{std::move(form), std::move(values)}});
  }
  void empty_lines(int count) {
    for (int printed = 0; printed < count; ++printed) line(std::vector<item>{});
  }
  void end_page() { printing_.end_page(); }

 private:
  trapped_printer printing_;
};

std::string exemptions_line(amount exemptions) {
  if (exemptions < 10) return "            # exemptions are used for withholding purposes.";
  if (exemptions < 100) return "            ## exemptions are used for withholding purposes.";
  return "            #### exemptions used.";
}

std::string pay_line(amount total_pay) {
  if (total_pay < 1000) return "            ###.## total pay each pay period.";
  if (total_pay < 10000) return "            #,###.## total pay each pay period.";
  return "            ###,###.## total pay each pay period.";
}

std::string extra_line(amount extra) {
  if (extra < 10) return "            #.## additional tax withheld each pay period.";
  if (extra < 100) return "            ##.## additional tax withheld each pay period.";
  if (extra < 1000) return "            ###.## additional tax withheld each pay period.";
  if (extra < 10000) return "            #,###.## additional tax withheld each pay period.";
  return "            ###,###.## additional tax withheld each pay period";
}

void show_printing_notice(console& screen) {
  screen.show_at(12, 8, "Make sure your printer is on and the top of the page is lined up.");
  standalone_pause(screen, 13, 29);
  clear_to_frame(screen, 12, 8);
  clear_to_frame(screen, 13, 29);
  // Stays until row 12 is blanked for the next question.
  screen.show_at(12, 22, "Printing current withholding estimate");
}

}  // namespace

void print_withholding_estimate(console& screen, files& disk, const income_source& source,
                                const rules::withholding_result& estimate, std::string_view date) {
  show_printing_notice(screen);
  report_printer page(screen, disk);
  const amount regular = estimate.regular_withholding;
  const amount extra = estimate.extra_tax;
  const amount count = source.criteria.period_count;

  page.centred("MORVANE ESTIMATE SUMMARY");
  page.centred_picture("WITHHOLDING TAX ESTIMATE - as of \\        \\", {std::string(date)});
  page.empty_lines(2);
  page.filled("         Employer:  \\" + std::string(49, ' ') + "\\", {source.name});
  page.empty_lines(1);
  page.line("         Withholding Criteria that this estimate is based on:");
  page.filled("            &.", {std::string(entry_of(source.criteria.marital).report_text)});
  page.filled(exemptions_line(source.criteria.exemptions), {source.criteria.exemptions});
  page.filled("            Using & pay period rates.",
              {std::string(entry_of(source.criteria.period).report_name)});
  page.filled("            Extending one pay period withholdings through ## periods", {count});
  page.filled(pay_line(source.criteria.total_pay), {source.criteria.total_pay});
  if (source.criteria.extra_requested < 0.01f) {
    page.line("            No additional tax withheld each pay period.");
  } else {
    page.filled(extra_line(source.criteria.extra_requested), {source.criteria.extra_requested});
  }
  page.empty_lines(2);
  page.line("         Estimate for a single pay period:");
  page.filled("            Regular withholdings                            ####,###.##", {regular});
  page.filled("            Extra tax to be withheld                        ####,###.##", {extra});
  page.filled("               Total for a single pay period                ####,###.##",
              {estimate.total_withholding});
  if (source.criteria.extra_requested != extra) {
    page.line("            The extra tax you requested be withheld was reduced,");
    page.line("            withholdings would have exceeded earnings otherwise.");
  }
  page.empty_lines(2);
  if (count > 1) {
    page.filled("         Extended through ## pay periods:", {count});
    page.filled("            Regular tax for ## pay periods                  ####,###.##",
                {count, regular * count});
    page.filled("            Extra tax to be withheld for ## pay periods     ####,###.##",
                {count, extra * count});
    page.filled("               Total withholding for ## pay periods         ####,###.##",
                {count, estimate.total_times_periods});
  } else {
    page.line("         Not Extended - estimate is for one pay period only.");
  }
  page.empty_lines(3);
  page.centred("End of this withholding estimate");
  page.end_page();
}

}  // namespace morvane::withhold
