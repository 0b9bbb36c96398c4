/*
 * Holds the text screen as one flat array of cells plus a cursor, with rows and columns counted
 * from 1. Since set_cursor clamps and put stops advancing at the last column, put can write at the
 * cursor without a range check.
 */
#include "screen.h"

#include <algorithm>

namespace morvane {

screen::screen() {
  cells_.fill(' ');
}

std::string screen::row_text(int row) const {
  return text_at(row, 1, screen_columns);
}

std::string screen::text_at(int row, int column, int length) const {
  std::string text;
  // The run is cut at column 80: a length of 5 from column 78 gives 3 characters.
  for (int at_column = column; at_column < column + length && at_column <= screen_columns;
       ++at_column) {
    text += static_cast<char>(at(row, at_column));
  }
  return text;
}

void screen::set_cursor(int row, int column) {
  cursor_row_ = std::clamp(row, 1, screen_rows);
  cursor_column_ = std::clamp(column, 1, screen_columns);
}

void screen::put(unsigned char code) {
  if (cursor_column_ < screen_columns) {
    set(cursor_row_, cursor_column_, code);
    ++cursor_column_;
  }
}

void screen::clear() {
  cells_.fill(' ');
  cursor_row_ = 1;
  cursor_column_ = 1;
}

}  // namespace morvane
