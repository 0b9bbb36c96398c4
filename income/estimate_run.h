// One estimate: from the title line and the zeroing of every value, through the sections of
// questions, to the print question: the run comes back only when no printed summary is asked for.
#pragma once

#include "console.h"
#include "estimate_values.h"
#include "files.h"

namespace morvane::income {

void estimate_run(console& screen, files& disk, income_program_values& values);

}  // namespace morvane::income
