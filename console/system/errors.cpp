/*
 * Turns error codes into wording, and carries a failed step's code and subject to its handler as
 * an exception. Both exception types take their what() text from one table, and the report looks
 * the meaning up there again by code, then fits the subject beside it or on a second row.
 */
#include "errors.h"

#include <array>
#include <utility>

#include "printable_text.h"

namespace morvane {

namespace {

// The report goes to the shell's screen: its rows end before the 80th column.
constexpr std::size_t report_width = 79;

struct meaning {
  int code;
  std::string_view text;
};

// Searched by code from the top, so the order of entries carries no rule.
constexpr std::array meanings{
    meaning{error_code::type_mismatch, "a file holds text where a number belongs"},
    meaning{error_code::device_timeout, "device timeout: the printer is not on line"},
    meaning{error_code::out_of_paper, "the printer is out of paper"},
    meaning{error_code::bad_file_number, "bad file number"},
    meaning{error_code::file_not_found, "file not found"},
    meaning{error_code::bad_file_mode, "bad file mode"},
    meaning{error_code::file_already_open, "file already open"},
    meaning{error_code::device_io_error, "device input/output error"},
    meaning{error_code::disk_full, "the disk is full"},
    meaning{error_code::input_past_end, "input past the end of the file"},
    meaning{error_code::too_many_files, "too many files: a file cannot be created"},
    meaning{error_code::device_unavailable, "device unavailable: no printer is attached"},
    meaning{error_code::permission_denied, "permission denied: the disk is write-protected"},
    meaning{error_code::disk_not_ready, "disk not ready"},
    meaning{error_code::not_a_file, "path/file access error: not a plain file"},
    meaning{error_code::end_of_keyboard, "the keyboard was closed (end of input)"},
    meaning{error_code::program_not_started, "the program cannot be found or started"},
};

}  // namespace

std::string_view error_meaning(int code) {
  for (const meaning& known : meanings) {
    if (known.code == code) return known.text;
  }
  // A code with no entry still gets a text, so neither the constructors nor the report check for
  // one.
  return "unexpected failure";
}

// what() gives the meaning alone; the code and the subject are read from the members.
file_failure::file_failure(int failure_code, std::string what_failed)
    : std::runtime_error(std::string(error_meaning(failure_code))),
      code(failure_code),
      subject(std::move(what_failed)) {}

fatal_error::fatal_error(int failure_code, std::string what_failed)
    : std::runtime_error(std::string(error_meaning(failure_code))),
      code(failure_code),
      subject(std::move(what_failed)) {}

void throw_fatal_error(int code, std::string subject) {
  throw fatal_error(code, std::move(subject));
}

std::string error_report_text(std::string_view program, const fatal_error& error) {
  std::string text(program);
  text += " stopped: error ";
  text += std::to_string(error.code);
  text += ", ";
  text += error_meaning(error.code);
  if (error.subject.empty()) return text + ".\n";
  // The subject (the printer as set, or a path) shown printable on the report's row when it
  // fits there, and otherwise on a row of its own, cut to that row.
  const std::string shown = printable_within(error.subject, std::string::npos);
  // The 4 counts " (" before the subject and ")." after it: "mvprint", error 53 and "mvest.tmp"
  // take 41 + 9 + 4 = 54 columns, so one row is enough. The subject is measured as shown, where an
  // ESC byte takes four columns.
  if (text.size() + shown.size() + 4 <= report_width) return text + " (" + shown + ").\n";
  // The indent takes two columns and leaves 77, so a long path keeps 74 characters before its
  // "...".
  return text + ":\n  " + printable_within(error.subject, report_width - 2) + "\n";
}

}  // namespace morvane
