// The goal file "mvest.tax": the one number, the tax still needed for 1987, that MVINCOME leaves
// for the withholding estimator.
#pragma once

#include <string_view>

#include "amount.h"
#include "console.h"
#include "files.h"

namespace morvane::income {

inline constexpr std::string_view goal_file_name = "mvest.tax";

// Rewrites the file with `goal_tax`, each step under MVINCOME's trap.
void write_goal_file(console& screen, files& disk, amount goal_tax);

}  // namespace morvane::income
