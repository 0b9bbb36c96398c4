// The withholding estimator's error trap: disk and printer failures are reported at row 11 and
// the failed step is tried again once the user has mended the cause.
#pragma once

#include "trap.h"
#include "trapped_printer.h"

namespace morvane::withhold {

extern const error_trap withholding_trap;
// A printed estimate's steps: at its first line a missing printer may be waited for or the
// printing abandoned, as the estimate printing program offers.
extern const printer_traps estimate_printer_traps;
// The same trap at the goal file's read, where a missing or unreadable file is not a failure:
// the program asks for a goal instead.
extern const error_trap goal_file_trap;

}  // namespace morvane::withhold
