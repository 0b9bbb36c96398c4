// The end of an estimate: on request, the goal file and the summary file are written and MVPRINT
// takes over to print the summary; otherwise the panel goes and the selection menu follows.
#pragma once

#include "console.h"
#include "estimate_run.h"
#include "files.h"

namespace morvane::income {

inline constexpr std::string_view print_question_prompt =
    "Would you like to print a summary of this estimate? <No>: ";

// Returns only when no printed summary is asked for.
void save_estimate(console& screen, files& disk, const income_program_values& values);

}  // namespace morvane::income
