/*
 * Groups printer and disk error cases into two lists, wraps each list in a trap, and pairs the
 * traps so that the report's first line can answer to a longer list than its other steps.
 */
#include "print_traps.h"

#include "errors.h"
#include "trap_cases.h"

namespace morvane::printsum {

namespace {

constexpr trap_case not_on_line{error_code::device_timeout,
                                "The printer is not on-line! (A to abort) ",
                                trap_response::retry_or_abort};
constexpr trap_case out_of_paper{error_code::out_of_paper,
                                 "The printer is out of paper!             "};

constexpr trap_case print_cases[]{not_on_line, out_of_paper, too_many_files_case,
                                  write_protected_case, drive_not_ready_case};
// Holds the five cases of print_cases plus no_printer_case, which the general trap leaves out.
constexpr trap_case first_printed_line_cases[]{not_on_line,          out_of_paper,
                                               no_printer_case,      too_many_files_case,
                                               write_protected_case, drive_not_ready_case};

}  // namespace

// The extern declaration in the header gives this external linkage; constexpr alone would keep it
// local.
constexpr error_trap print_trap{print_cases};

constexpr error_trap first_printed_line_trap{first_printed_line_cases};

constexpr printer_traps report_traps{first_printed_line_trap, print_trap};

}  // namespace morvane::printsum
