// MVINCOME's error trap: the failures of creating and writing its hand-over files.
#pragma once

#include "errors.h"
#include "trap.h"

namespace morvane::income {

inline const error_trap income_trap{{
    {error_code::too_many_files, "Too many files on disk to create MVEST "},
    {error_code::permission_denied, "The diskette is write protected!         "},
    {error_code::disk_not_ready, "Disk Drive not ready - is door closed?   "},
}};

}  // namespace morvane::income
