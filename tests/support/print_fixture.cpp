#include "print_fixture.h"

#include <filesystem>
#include <fstream>
#include <memory>

#include "clock.h"
#include "frame.h"
#include "print_program.h"

namespace morvane::testing {

namespace {

printer_setting printer_in(const scratch_directory& folder, printer_kind printer) {
  if (printer == printer_kind::file) {
    return printer_setting::parse((folder.path() / "printed.txt").string());
  }
  // Appended, not put before: GCC 12's optimizer warns falsely of a text put before a string.
  std::string command("|");
#ifdef _WIN32
  // The words are split as a POSIX shell splits them, a backslash taken as an escape.
  command.append(MORVANE_SPOOLER " ").append(folder.path().generic_string());
#else
  command.append((folder.path() / "spooler").string());
#endif
  return printer_setting::parse(command);
}

}  // namespace

print_run::print_run(printer_kind printer) : disk(folder.path(), printer_in(folder, printer)) {
#ifndef _WIN32
  const std::string place = folder.path().string();
  // A spooler that keeps each job, and fails while "jammed" exists (spooler_stand_in.cpp on
  // Windows).
  write_file("spooler", "#!/bin/sh\nif [ -e " + place + "/jammed ]; then exit 3; fi\n" +
                            "(cat; echo '<end of job>') >> " + place + "/printed.txt\n");
  std::filesystem::permissions(folder.path() / "spooler", std::filesystem::perms::owner_all);
#endif
  draw_frame(screen);
}

void print_run::write_summary(const summary_record& summary) {
  // The record is written through a files object of its own with an empty printer setting, so its
  // steps do not pass through `disk`.
  files writer(folder.path(), printer_setting::parse(""));
  for (const record_step& step : summary_writing_steps(writer, 1, summary)) step.run();
}

void print_run::write_file(const std::string& name, std::string_view text) {
  std::ofstream(folder.path() / name, std::ios::binary) << text;
}

void print_run::run() {
  run_steps([this] { printsum::run_print(screen, disk); });
}

std::string print_run::printed() const {
  return folder.read("printed.txt");
}

bool print_run::printer_touched() const {
  return std::filesystem::exists(folder.path() / "printed.txt");
}

fault_seam failing_step(file_step::kind what, std::string_view name, int occurrence, int code,
                        int times) {
  // Copies of a std::function copy the lambda; the shared count keeps them all on one sequence.
  auto seen = std::make_shared<int>(0);
  return [=, name = std::string(name)](const file_step& step) {
    if (step.what != what || step.name != name) return 0;
    const int count = ++*seen;
    // With occurrence 2 and times 3, matching steps 2, 3 and 4 get the code, and steps 1 and 5 get
    // 0.
    return count >= occurrence && count < occurrence + times ? code : 0;
  };
}

std::string report_heading() {
  return std::string(27, ' ') + "MORVANE ESTIMATE SUMMARY\r\n" + std::string(19, ' ') +
         "1987 TAX YEAR FORECAST - as of " + date_text() + "\r\n\r\n\r\n";
}

}  // namespace morvane::testing
