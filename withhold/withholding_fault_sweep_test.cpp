#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "errors.h"
#include "estimator_session.h"
#include "fault_sweep.h"
#include "withholding_script.h"
#include "withholding_start.h"

namespace morvane::withhold {
namespace {

using scripted::weekly_300;
using testing::estimator_session;

using testing::trap_response;
using kind = file_step::kind;

// MVWITHLD on the goal MVINCOME left: one weekly source estimated, accumulated and printed;
// other wages declined, and the program ended from its menu.
class printed_source_run : public testing::swept_run {
 public:
  printed_source_run() {
    // Checked on the clean run; the faulty runs watch the key waits themselves.
    session_.answers(scripted::joined({
        scripted::weekly_300,
        {
            {"Accumulate this estimate with others", ""},
            {"like to print this estimate", "y"},
            {"Press enter to continue", ""},  // the printer notice
            {"estimate other wages at this time", "n"},
            {"Enter Selection Number", "4"},  // the menu's end choice
        },
    }));
  }
  memory_console& screen() override { return session_.screen; }
  files& disk() override { return session_.disk; }
  std::filesystem::path folder() const override { return session_.folder.path(); }
  void program(console& shown, files& disk) override { run_withholding_estimator(shown, disk); }
  std::string printed() const override { return session_.printed(); }

 private:
  estimator_session session_;
};

// The goal file is only read, the estimate only printed: a missing goal file asks for a goal,
// the printing may be abandoned where there is no printer at its first line, and every other
// listed failure is retried.
TEST(WithholdingFaultSweep, ReadingTheGoalAndPrintingFollowTheTrap) {
  testing::fault_sweep sweep{
      .program = "MVWITHLD",
      .start = [] { return std::make_unique<printed_source_run>(); },
      .trap =
          {
              {error_code::permission_denied, testing::anywhere(), trap_response::retry,
               "The diskette is write protected!         "},
              {error_code::disk_not_ready, testing::anywhere(), trap_response::retry,
               "Disk drive is not ready - is the door closed?"},
              {error_code::device_timeout, testing::anywhere(), trap_response::retry,
               "Is the printer off-line?                 "},
              {error_code::out_of_paper, testing::anywhere(), trap_response::retry,
               "Is the printer out of paper?             "},
              {error_code::device_unavailable, testing::first_step(kind::print, "lpt1:"),
               trap_response::retry_or_abandon, "No printer is available? (A to abort)    "},
              {error_code::file_not_found,
               testing::steps_on(std::string(goal_file_name), {kind::open, kind::read}),
               trap_response::own_question, "",
               testing::shown_text{
                   12, 4,
                   "The estimate of income tax needed for 1987 is missing.  Would you like to"},
               "n"},
          },
      .prompt = "Press enter when corrected",
      .unlisted_codes = {error_code::device_io_error},
      .stored = {{std::string(goal_file_name), "2000\r\n"}, {"mvest.tmp", "old summary\r\n"}},
      .after_abandon =
          testing::shown_text{12, 10,
                              "Would you like to estimate other wages at this time? <Yes>:"},
      .swept_steps = nullptr,
  };
  testing::expect_fault_sweep_holds(sweep);
}

}  // namespace
}  // namespace morvane::withhold
