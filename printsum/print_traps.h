// MVPRINT's error trap, and the same trap for the report's first line, the one step where a
// missing printer shows first and may be waited for or abandoned.
#pragma once

#include "trap.h"
#include "trapped_printer.h"

namespace morvane::printsum {

extern const error_trap print_trap;
extern const error_trap first_printed_line_trap;
// The report's steps under those two traps.
extern const printer_traps report_traps;

}  // namespace morvane::printsum
