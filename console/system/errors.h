// The failures of file, printer and hand-over steps, and the standard error report.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace morvane {

// Error numbers as the programs' traps test them.
namespace error_code {
inline constexpr int type_mismatch = 13;  // text where a number belongs in a file
inline constexpr int device_timeout = 24;
inline constexpr int out_of_paper = 27;
inline constexpr int bad_file_number = 52;
inline constexpr int file_not_found = 53;
inline constexpr int bad_file_mode = 54;  // reading a file opened for writing, or the reverse
inline constexpr int file_already_open = 55;
inline constexpr int disk_full = 61;
inline constexpr int input_past_end = 62;
inline constexpr int too_many_files = 67;
inline constexpr int device_unavailable = 68;
inline constexpr int permission_denied = 70;
inline constexpr int disk_not_ready = 71;
inline constexpr int not_a_file = 75;  // a folder, device or FIFO stands where a file belongs
inline constexpr int device_io_error = 57;
inline constexpr int end_of_keyboard = 80;  // the terminal was closed
inline constexpr int program_not_started = 81;
}  // namespace error_code

std::string_view error_meaning(int code);

// A failed file or printer step; the program's error trap decides what follows.
struct file_failure : std::runtime_error {
  file_failure(int failure_code, std::string what_failed);
  int code;
  std::string subject;  // the file, device or program concerned
};

// The end of a program by the standard error report; the program's main shows it once the
// terminal is restored, and exits with a failure status.
struct fatal_error : std::runtime_error {
  fatal_error(int failure_code, std::string what_failed);
  int code;
  std::string subject;
};

// Throws the fatal error of `code`; the program's main reports it (the standard error report).
[[noreturn]] void throw_fatal_error(int code, std::string subject);

// The text of the report, as it is shown after the program's screen is gone.
std::string error_report_text(std::string_view program, const fatal_error& error);

}  // namespace morvane
