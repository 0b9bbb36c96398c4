// The printed withholding estimate: one page on the printer recording the current source's
// criteria and its withholding for one pay period and for all of them.
#pragma once

#include <string_view>

#include "console.h"
#include "files.h"
#include "income_source.h"
#include "percentage_method.h"

namespace morvane::withhold {

// `date` is the date printed in the heading ("MM-DD-YYYY").
void print_withholding_estimate(console& screen, files& disk, const income_source& source,
                                const rules::withholding_result& estimate, std::string_view date);

}  // namespace morvane::withhold
