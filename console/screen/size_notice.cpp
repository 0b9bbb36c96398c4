/*
 * Builds the text for a window that is too small, and the escape sequence that asks for a larger
 * one. size_notice words the same facts at three lengths and has fit_to_window try them in turn
 * against the window.
 */
#include "size_notice.h"

#include <algorithm>
#include <string_view>

#include "screen.h"
#include "word_wrap.h"

namespace morvane {

namespace {

std::string counted(int count, std::string_view one, std::string_view many) {
  return (count == 1 ? std::string("one ") + std::string(one)
                     : std::to_string(count) + " " + std::string(many));
}

// What to do, as "make the window one row taller".
std::string what_to_do(int rows, int columns) {
  // Stays empty when neither direction is short. For 6 rows and 30 columns it becomes "50 columns
  // wider and 19 rows taller".
  std::string change;
  if (columns < screen_columns) {
    change = counted(screen_columns - columns, "column", "columns") + " wider";
  }
  if (rows < screen_rows) {
    if (!change.empty()) change += " and ";
    change += counted(screen_rows - rows, "row", "rows") + " taller";
  }
  return change;
}

// The text puts columns first, the parameters rows first: 24 and 80 give "80x24".
std::string size_text(int rows, int columns) {
  return std::to_string(columns) + "x" + std::to_string(rows);
}

}  // namespace

std::vector<std::string> size_notice(int rows, int columns) {
  const std::string needed = size_text(screen_rows, screen_columns);
  const std::string now = size_text(rows, columns);
  const std::string change = what_to_do(rows, columns);
  // From the fullest to the shortest; the first that fits whole is shown.
  const std::string notices[] = {
      "MORVANE needs a terminal window of at least " + std::to_string(screen_columns) +
          " columns and " + std::to_string(screen_rows) + " rows; this one has " +
          std::to_string(columns) + " columns and " + std::to_string(rows) +
          " rows. Please make the window " + change +
          ": MORVANE starts as soon as it is large enough.",
      "MORVANE needs " + needed + "; this window is " + now + ". Make it " + change + ".",
      "Needs " + needed + "; has " + now + ".",
  };
  // Declared outside the loop so that, when no notice fits whole, the cut lines of the last and
  // shortest one remain to be returned.
  window_text fitted;
  for (const std::string& notice : notices) {
    fitted = fit_to_window(notice, rows, columns);
    if (fitted.whole) break;
  }
  return fitted.lines;
}

// Each direction takes the larger of what it has and what is needed: 20 rows by 100 columns asks
// for 25 by 100.
std::string grow_request(int rows, int columns) {
  return "\x1b[8;" + std::to_string(std::max(rows, screen_rows)) + ";" +
         std::to_string(std::max(columns, screen_columns)) + "t";
}

}  // namespace morvane
