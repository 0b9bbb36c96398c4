// The printed withholding estimate: one page on the printer recording the current source's
// criteria and its withholding for one pay period and for all of them.
#pragma once

#include <string_view>

#include "console.h"
#include "files.h"
#include "withholding_values.h"

namespace morvane::withhold {

// `date` is the date printed in the heading ("MM-DD-YYYY").
void print_withholding_estimate(console& screen, files& disk, const withholding_values& values,
                                std::string_view date);

}  // namespace morvane::withhold
