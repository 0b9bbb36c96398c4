// Text broken into lines at blanks, for messages shown outside the 80x25 screen model: the
// notice of a window too small for it, and the help of every program.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace morvane {

// The words of `text` (runs of blanks between them count as one) in lines of at most `width`
// characters. A word longer than a line is broken; nothing else is.
std::vector<std::string> wrap_words(std::string_view text, int width);

struct window_text {
  std::vector<std::string> lines;
  bool whole = true;  // false when the window had too few rows and the rest was left out
};

// The text for a window of that size, shown from its top row: every line ends before the last
// column and there are no more lines than rows, so showing it never wraps or scrolls the window.
window_text fit_to_window(std::string_view text, int rows, int columns);

}  // namespace morvane
