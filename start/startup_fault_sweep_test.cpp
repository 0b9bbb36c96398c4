#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <string>

#include "errors.h"
#include "fault_sweep.h"
#include "files.h"
#include "memory_console.h"
#include "screen_fixture.h"
#include "startup.h"

namespace morvane::start {
namespace {

// MVSTART started once, its key pressed at the banner.
class startup_run : public testing::swept_run {
 public:
  startup_run() { screen_.press({key_kind::function, 1}); }
  memory_console& screen() override { return screen_; }
  files& disk() override { return disk_; }
  std::filesystem::path folder() const override { return folder_.path(); }
  void program(console& shown, files& disk) override { run_startup(shown, disk); }

 private:
  testing::scratch_directory folder_;
  memory_console screen_;
  files disk_{folder_.path(), printer_setting::parse("")};
};

const std::string earlier_starts =
    "\"12-18-1987\",\"09:12:40\"\r\n"
    "\"12-21-1987\",\"10:45:00\"\r\n";

// The earlier lines, untouched, and one start record more.
bool one_start_appended(const std::string& text, const std::string&) {
  static const std::regex start_record(
      "\"[0-9]{2}-[0-9]{2}-[0-9]{4}\",\"[0-9]{2}:[0-9]{2}:[0-9]{2}\"\r\n");
  return text.starts_with(earlier_starts) &&
         std::regex_match(text.substr(earlier_starts.size()), start_record);
}

// MVSTART traps nothing: a disk that refuses the start log, whatever the reason, ends the
// suite with the standard report, and the log keeps its earlier lines.
TEST(StartupFaultSweep, EveryLogFaultEndsWithTheStandardReport) {
  testing::fault_sweep sweep{
      .program = "MVSTART",
      .start = [] { return std::make_unique<startup_run>(); },
      .trap = {},
      .prompt = "",
      .unlisted_codes = {error_code::too_many_files, error_code::permission_denied,
                         error_code::disk_not_ready, error_code::device_io_error},
      .stored = {{"MVUSE.log", earlier_starts, one_start_appended}},
  };
  testing::expect_fault_sweep_holds(sweep);
}

}  // namespace
}  // namespace morvane::start
