// The goal file "mvest.tax": the one number, the tax still needed for 1987, that MVINCOME leaves
// for the withholding estimator. One line written by files::write_values with the goal as its
// only value; a negative goal (an overpayment) keeps its minus sign. Each writing replaces the
// whole file; the reader takes the first number it holds.
#pragma once

#include <string_view>

#include "amount.h"
#include "files.h"
#include "record_steps.h"

namespace morvane {

inline constexpr std::string_view goal_file_name = "mvest.tax";

// Open for output, the goal, close: one step each.
record_steps goal_writing_steps(files& disk, int number, amount goal_tax);

// Open for input, the first number into `goal_tax`, close: one step each.
record_steps goal_reading_steps(files& disk, int number, amount& goal_tax);

}  // namespace morvane
