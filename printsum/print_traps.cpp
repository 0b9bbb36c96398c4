#include "print_traps.h"

#include "errors.h"

namespace morvane::printsum {

namespace {

constexpr trap_case not_on_line{error_code::device_timeout,
                                "The printer is not on-line! (A to abort) ",
                                trap_response::retry_or_abort};
constexpr trap_case out_of_paper{error_code::out_of_paper,
                                 "The printer is out of paper!             "};
constexpr trap_case no_printer{error_code::device_unavailable,
                               "No printer is available? (A to abort)    ",
                               trap_response::retry_or_abort};
constexpr trap_case too_many_files{error_code::too_many_files,
                                   "Too many files on disk to create MVEST "};
constexpr trap_case write_protected{error_code::permission_denied,
                                    "The diskette is write protected!         "};
constexpr trap_case drive_not_ready{error_code::disk_not_ready,
                                    "Disk Drive not ready - is door closed?   "};

}  // namespace

const error_trap print_trap{
    {not_on_line, out_of_paper, too_many_files, write_protected, drive_not_ready}};

const error_trap first_printed_line_trap{
    {not_on_line, out_of_paper, no_printer, too_many_files, write_protected, drive_not_ready}};

const printer_traps report_traps{first_printed_line_trap, print_trap};

}  // namespace morvane::printsum
