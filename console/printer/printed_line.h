// Laying out the items of a printed line, and the line as the page takes it.
#pragma once

#include <string>
#include <vector>

#include "items.h"
#include "printer_setting.h"

namespace morvane {

// `line` with the items added, as print_items lays them out.
std::string line_with(std::string line, const std::vector<item>& items);

// The bytes of a laid-out line as the printer gets them, its line end and form feed as they are.
std::string as_printed(std::string line, page_text text);

}  // namespace morvane
