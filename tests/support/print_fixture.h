// MVPRINT run on the in-memory console over a scratch directory, its printer a file there.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "files.h"
#include "program_run.h"
#include "screen_fixture.h"
#include "summary_record.h"

namespace morvane::testing {

// Where the report goes: a printer file, or a spooler command that keeps each job it gets in a
// file, each followed by "<end of job>", and fails while a file "jammed" exists.
enum class printer_kind { file, spooler };

struct print_run : program_run {
  explicit print_run(printer_kind printer = printer_kind::file);

  void write_summary(const summary_record& summary);
  void write_file(const std::string& name, std::string_view text);
  // Runs the program until it hands over, stops with the standard error report, or waits for a
  // key the script lacks.
  void run();
  // What reached the printer file, or the jobs the spooler got.
  std::string printed() const;
  bool printer_touched() const;

  scratch_directory folder;
  files disk;
};

// A fault seam that fails the `occurrence`-th step of that kind on `name` (counting from 1) with
// `code`, and its retries, `times` times in all.
fault_seam failing_step(file_step::kind what, std::string_view name, int occurrence, int code,
                        int times = 1);

// The lines of the report's heading as printed on the current day.
std::string report_heading();

}  // namespace morvane::testing
