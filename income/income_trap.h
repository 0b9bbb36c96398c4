// MVINCOME's error trap: the failures of creating and writing its hand-over files.
#pragma once

#include "trap.h"
#include "trap_cases.h"

namespace morvane::income {

inline const error_trap income_trap{
    {too_many_files_case, write_protected_case, drive_not_ready_case}};

}  // namespace morvane::income
