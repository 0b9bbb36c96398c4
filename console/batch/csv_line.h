// One record of comma-separated values as a line: a cell holding a comma, a quote or a line end
// is quoted, its quotes doubled.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace morvane::batch {

// The cells joined by commas, ended by a line feed.
std::string csv_line(std::span<const std::string> cells);
std::string csv_line(std::span<const std::string_view> cells);

}  // namespace morvane::batch
