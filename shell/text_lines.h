// The lines of a text that a table holds as one string, its lines separated by '\n': one
// address for the loader to fix in place of one for every line.
#pragma once

#include <string_view>
#include <vector>

namespace morvane {

// Every '\n' ends a line; an empty text has no lines.
std::vector<std::string_view> text_lines(std::string_view text);

}  // namespace morvane
