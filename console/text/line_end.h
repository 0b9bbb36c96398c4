// How the lines of the suite's files, and of what it prints, end.
#pragma once

#include <string_view>

namespace morvane {

// Carriage return and line feed, as the suite's files and printers have always had them.
inline constexpr std::string_view line_end = "\r\n";

}  // namespace morvane
