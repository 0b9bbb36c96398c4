// The trap cases that more than one program lists, each with its message as those programs show
// it at row 11.
#pragma once

#include "errors.h"
#include "trap.h"

namespace morvane {

inline constexpr trap_case too_many_files_case{error_code::too_many_files,
                                               "Too many files on disk to create MVEST "};
inline constexpr trap_case write_protected_case{error_code::permission_denied,
                                                "The diskette is write protected!         "};
inline constexpr trap_case drive_not_ready_case{error_code::disk_not_ready,
                                                "Disk Drive not ready - is door closed?   "};
// A stored file another run of the suite holds, as a suite holds its summary until it is printed.
inline constexpr trap_case file_in_use_case{error_code::file_already_open,
                                            "MVEST is in use by another run - wait!   "};
// At the first line of a report, where a missing printer shows first.
inline constexpr trap_case no_printer_case{error_code::device_unavailable,
                                           "No printer is available? (A to abort)    ",
                                           trap_response::retry_or_abort};

}  // namespace morvane
