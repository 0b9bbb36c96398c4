// Laying out the items of a printed line.
#pragma once

#include <string>
#include <vector>

#include "items.h"

namespace morvane {

// `line` with the items added, as print_items lays them out.
std::string line_with(std::string line, const std::vector<item>& items);

}  // namespace morvane
