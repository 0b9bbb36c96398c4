// What a terminal window too small for the 80x25 screen shows until it is made large enough,
// and the request that asks the terminal to grow.
#pragma once

#include <string>
#include <vector>

namespace morvane {

// The notice for a window of that size, fitted to it: the size needed, the size it has and what
// to do. A window too small for the whole notice gets a shorter one, cut at a line if need be.
std::vector<std::string> size_notice(int rows, int columns);

// Asks the terminal to resize its window to at least 80x25 without shrinking it in either
// direction (xterm's window operation; terminals without it ignore it).
std::string grow_request(int rows, int columns);

}  // namespace morvane
