#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "errors.h"
#include "estimate_script.h"
#include "fault_sweep.h"
#include "files.h"
#include "frame.h"
#include "income_program.h"
#include "memory_console.h"
#include "program_run.h"
#include "screen_fixture.h"

namespace morvane::income {
namespace {

// A single filer with wages of 30000 and every other question declined, who asks for the
// printed summary: the goal file and the summary file are written, then MVPRINT is started.
class printed_estimate_run : public testing::swept_run {
 public:
  printed_estimate_run() {
    draw_frame(screen_);
    script_.add(screen_, scripted::joined({scripted::up_to_the_tax(),
                                           scripted::no_credits,
                                           scripted::no_other_taxes,
                                           scripted::no_payments,
                                           {
                                               {"print a summary of this estimate", "y"},
                                               {scripted::continue_pause, ""},
                                           }}));
  }
  memory_console& screen() override { return screen_; }
  files& disk() override { return disk_; }
  std::filesystem::path folder() const override { return folder_.path(); }
  void program(console& shown, files& disk) override { run_income(shown, disk); }

 private:
  testing::scratch_directory folder_;
  memory_console screen_;
  files disk_{folder_.path(), printer_setting::parse("")};
  // Checked on the clean run; the faulty runs watch the key waits themselves.
  testing::answer_script script_;
};

// Both files are replaced by the save: each must hold the earlier estimate or this one.
TEST(IncomeFaultSweep, SavingForThePrintedSummaryRetriesEachFailedStep) {
  testing::fault_sweep sweep{
      .program = "MVINCOME",
      .start = [] { return std::make_unique<printed_estimate_run>(); },
      .trap = {{error_code::too_many_files, testing::anywhere(), testing::trap_response::retry,
                "Too many files on disk to create MVEST "},
               {error_code::permission_denied, testing::anywhere(), testing::trap_response::retry,
                "The diskette is write protected!         "},
               {error_code::disk_not_ready, testing::anywhere(), testing::trap_response::retry,
                "Disk Drive not ready - is door closed?   "}},
      .prompt = "Press enter when corrected... ",
      .unlisted_codes = {error_code::device_io_error},
      .stored = {{"mvest.tax", "1234.5\r\n"},
                 {"mvest.tmp",
                  "2,3,600,600,0,0,0,0,5600\r\n"
                  "41234.56,0,0,0,0,-1500.5,0,0,0,0\r\n"
                  "0,0,0,0,0,0,39734.06,2000,0,0\r\n"
                  "0,2000,37734.06,0,0,0,0,0,0,0\r\n"
                  "26434.06,3645.1,.2,480,0,0,0,0,0,57.2\r\n"
                  "0,0,0,4000,0,443.3,0,0,5700,-1221\r\n"}},
  };
  testing::expect_fault_sweep_holds(sweep);
}

}  // namespace
}  // namespace morvane::income
