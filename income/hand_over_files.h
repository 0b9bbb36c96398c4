// The two files MVINCOME hands to the other programs, the goal file and the summary file,
// written with every step under MVINCOME's error trap.
#pragma once

#include "amount.h"
#include "console.h"
#include "files.h"
#include "summary_record.h"

namespace morvane::income {

// Rewrites the goal file with `goal_tax`.
void write_goal_file(console& screen, files& disk, amount goal_tax);

// Rewrites the summary file with `summary`.
void write_summary_file(console& screen, files& disk, const summary_record& summary);

}  // namespace morvane::income
