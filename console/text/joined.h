// A text built from its pieces in turn.
#pragma once

#include <string>

namespace morvane {

// Each piece (a text or a character) is appended to the text so far. Texts are built this way
// where a literal would stand before a temporary string: GCC 12 at -O2 and above takes
// `"#" + std::to_string(n)`, or a literal assigned to a string, for an overlapping copy (a false
// -Wrestrict).
template <typename... piece_types>
std::string joined(const piece_types&... pieces) {
  std::string text;
  ((text += pieces), ...);
  return text;
}

}  // namespace morvane
