#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "errors.h"
#include "fault_sweep.h"
#include "files.h"
#include "print_fixture.h"
#include "print_program.h"
#include "summary_record.h"

namespace morvane::printsum {
namespace {

using testing::trap_response;
using kind = file_step::kind;

// A couple with an adjustment, a credit and payments, so that every section of the report has
// lines, as the summary file MVINCOME left.
std::string summary_text() {
  summary_record summary;
  summary.filing_status = 2;
  summary.dependents = 2;
  summary.standard_deduction = 3760;
  summary.wages = 41234.56f;
  summary.interest_income = 310.25f;
  summary.total_income = 41544.81f;
  summary.adjustments_total = 2000;
  summary.ira_deduction = 2000;
  summary.adjusted_gross_income = 39544.81f;
  summary.exemptions_total = 3800;
  summary.taxable_income = 31984.81f;
  summary.tax = 4842.72f;
  summary.care_credit = 480;
  summary.tax_withheld = 4000;
  summary.goal_tax = 362.72f;
  testing::scratch_directory folder;
  files writer(folder.path(), printer_setting::parse(""));
  for (const record_step& step : summary_writing_steps(writer, 1, summary)) step.run();
  return folder.read(std::string(summary_file_name));
}

class print_session : public testing::swept_run {
 public:
  explicit print_session(testing::printer_kind printer) : run_(printer) {
    run_.screen.answer("");  // begins the printing
  }
  memory_console& screen() override { return run_.screen; }
  files& disk() override { return run_.disk; }
  std::filesystem::path folder() const override { return run_.folder.path(); }
  void program(console& shown, files& disk) override { run_print(shown, disk); }
  std::string printed() const override { return run_.printed(); }

 private:
  testing::print_run run_;
};

// MVPRINT's trap; "A" abandons the report wherever the printer is off line, and at its first
// line where there is no printer. No printer at any other step is the standard report.
const std::vector<testing::trap_entry> print_trap{
    {error_code::device_timeout, testing::anywhere(), trap_response::retry_or_abandon,
     "The printer is not on-line! (A to abort) "},
    {error_code::out_of_paper, testing::anywhere(), trap_response::retry,
     "The printer is out of paper!             "},
    {error_code::device_unavailable, testing::first_step(kind::print, "lpt1:"),
     trap_response::retry_or_abandon, "No printer is available? (A to abort)    "},
    {error_code::too_many_files, testing::anywhere(), trap_response::retry,
     "Too many files on disk to create MVEST "},
    {error_code::permission_denied, testing::anywhere(), trap_response::retry,
     "The diskette is write protected!         "},
    {error_code::disk_not_ready, testing::anywhere(), trap_response::retry,
     "Disk Drive not ready - is door closed?   "},
};

// With a printer file every step is swept. A spooler command is started at the report's first
// line and gets the report as one job at its form feed: its sweep keeps to those steps and the
// heading's close between them, where a job can be lost, sent twice or sent abandoned.
TEST(PrintFaultSweep, EveryStepOnEitherPrinterFollowsTheTrap) {
  const std::string summary = summary_text();
  const testing::step_test spooler_steps = testing::any_of(
      {testing::first_step(kind::print, "lpt1:"), testing::step_is(kind::close, "lpt1:", 1),
       testing::last_step(kind::print, "lpt1:")});
  for (const testing::printer_kind printer :
       {testing::printer_kind::file, testing::printer_kind::spooler}) {
    const bool spooler = printer == testing::printer_kind::spooler;
    testing::fault_sweep sweep{
        .program = spooler ? "MVPRINT with a spooler" : "MVPRINT with a printer file",
        .start = [printer] { return std::make_unique<print_session>(printer); },
        .trap = print_trap,
        .prompt = "Press enter when corrected... ",
        .unlisted_codes = {error_code::device_io_error},
        .stored = {{"mvest.tmp", summary}, {"mvest.tax", "362.72\r\n"}},
        .at_end = {{12, 20, "Loading Main Menu."}},
        .after_abandon = std::nullopt,
        .swept_steps = spooler ? spooler_steps : nullptr,
    };
    testing::expect_fault_sweep_holds(sweep);
  }
}

}  // namespace
}  // namespace morvane::printsum
