// The summary file "mvest.tmp": the 59 values of an estimate that MVPRINT prints, written in the
// layout of the summary record.
#pragma once

#include "console.h"
#include "estimate_values.h"
#include "files.h"
#include "summary_record.h"

namespace morvane::income {

summary_record summary_of(const income_program_values& values);

// Rewrites the file, each open, line and close under MVINCOME's trap.
void write_summary_file(console& screen, files& disk, const summary_record& summary);

}  // namespace morvane::income
