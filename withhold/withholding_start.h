// MVWITHLD from start to end: the goal from the goal file (or asked for when there is none), the
// tables, a first withholding run, then the selection menu until the user leaves.
#pragma once

#include "amount.h"
#include "console.h"
#include "files.h"
#include "goal_file.h"

namespace morvane::withhold {

void run_withholding_estimator(console& screen, files& disk);

// The first number of the goal file, or what the missing goal dialog gives when the file is
// missing or holds no number.
amount starting_goal(console& screen, files& disk);

// Asks whether to give a goal and which; 0 when the user gives none.
amount missing_goal_dialog(console& screen);

}  // namespace morvane::withhold
