#include "errors.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace morvane {
namespace {

// The report names what failed on its own row when it fits there, and on a row of its own
// otherwise; either way printable and within the shell's 79 columns.
TEST(ErrorReport, NamesWhatFailedPrintableAndWithinItsRows) {
  const std::string long_path = "/tmp/" + std::string(300, 'p');
  const struct {
    int code;
    std::string subject;
    std::string report;
  } cases[] = {
      {error_code::file_not_found, "mvest.tmp",
       "mvprint stopped: error 53, file not found (mvest.tmp).\n"},
      {error_code::input_past_end, "",
       "mvprint stopped: error 62, input past the end of the file.\n"},
      {error_code::device_io_error, "\x1b[2J\x1b]0;x\a",
       "mvprint stopped: error 57, device input/output error (\\x1b[2J\\x1b]0;x\\x07).\n"},
      {error_code::device_io_error, long_path,
       "mvprint stopped: error 57, device input/output error:\n  /tmp/" + std::string(69, 'p') +
           "...\n"},
      {error_code::device_io_error, std::string(100'000, '\x1b'),
       "mvprint stopped: error 57, device input/output error:\n  " +
           [] {
             std::string escapes;
             for (int each = 0; each < 18; ++each) escapes += "\\x1b";
             return escapes;
           }() +
           "...\n"},
  };
  for (const auto& each : cases) {
    const std::string report = error_report_text("mvprint", fatal_error(each.code, each.subject));
    EXPECT_EQ(report, each.report);
    std::istringstream rows(report);
    for (std::string row; std::getline(rows, row);) EXPECT_LE(row.size(), 79U) << row;
  }
}

}  // namespace
}  // namespace morvane
