// MVINCOME's error trap: the failures of creating and writing its hand-over files.
#pragma once

#include "trap.h"
#include "trap_cases.h"

namespace morvane::income {

inline constexpr trap_case income_trap_cases[]{too_many_files_case, write_protected_case,
                                               drive_not_ready_case, file_in_use_case};
inline constexpr error_trap income_trap{income_trap_cases};

}  // namespace morvane::income
