// A text that came from outside the suite (a setting, a path) as a message may show it: nothing
// in it can move the cursor, change the terminal or run past the message's row.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace morvane {

// `text` with every byte outside printable ASCII (control bytes, DEL, and bytes of 128 and
// above) shown as \x and two lower-case hex digits, ESC as \x1b. When that is wider than
// `columns`, as much of it as fits before "..." within `columns`, never half of a \x form.
std::string printable_within(std::string_view text, std::size_t columns);

}  // namespace morvane
