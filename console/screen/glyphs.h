// How code page 437 characters reach a terminal: as UTF-8, through the line-drawing set of
// VT100-like terminals, or as plain ASCII.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "code_page_437.h"

namespace morvane {

enum class charset { utf8, line_drawing, ascii };

// The code page 437 character for a Unicode character typed on the keyboard, if it has one.
std::optional<unsigned char> cp437_of(char32_t character);

// In the line-drawing set: the character to send after switching to the set (ESC ( 0), for the
// box characters that the set can draw (double lines come out single).
std::optional<char> line_drawing_of(unsigned char code);

// In ASCII: a stand-in for characters outside printable ASCII.
char ascii_of(unsigned char code);

}  // namespace morvane
