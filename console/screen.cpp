/*
 * Keeps the screen as one array of character codes and a cursor counted from 1, and converts both
 * to text and back. serialize and parse must agree on the format: the cells in array order, a
 * colon, then row and column. parse fills a screen of its own and returns nothing when the text is
 * malformed, so no caller sees one half read.
 */
#include "screen.h"

#include <algorithm>

namespace morvane {

namespace {

constexpr char hex_digits[] = "0123456789abcdef";

// Only lower case counts, as serialize writes it: 'c' gives 12, 'C' gives -1, which parse refuses.
int hex_value(char digit) {
  if (digit >= '0' && digit <= '9') return digit - '0';
  if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
  return -1;
}

}  // namespace

screen::screen() {
  cells_.fill(' ');
}

std::string screen::row_text(int row) const {
  return text_at(row, 1, screen_columns);
}

std::string screen::text_at(int row, int column, int length) const {
  std::string text;
  // A length that runs past the right edge is cut there, so the result may be shorter than asked.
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
  // The last column is not written here: the cursor stops on it, and further characters are
  // dropped until it is moved.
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

// Two hex digits a cell, then the cursor: plain text that an environment variable can carry.
std::string screen::serialize() const {
  std::string text;
  text.reserve(cells_.size() * 2 + 8);
  for (unsigned char code : cells_) {
    text += hex_digits[code >> 4];
    text += hex_digits[code & 15];
  }
  text += ':' + std::to_string(cursor_row_) + ',' + std::to_string(cursor_column_);
  return text;
}

std::optional<screen> screen::parse(std::string_view text) {
  const std::size_t cells_length = screen_rows * screen_columns * 2;
  // The 4 is the shortest ending, such as ":1,1". Testing the size first keeps the index of the
  // colon in range.
  if (text.size() < cells_length + 4 || text[cells_length] != ':') return std::nullopt;
  screen parsed;
  for (std::size_t cell = 0; cell < parsed.cells_.size(); ++cell) {
    const int high = hex_value(text[cell * 2]);
    const int low = hex_value(text[cell * 2 + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    parsed.cells_[cell] = static_cast<unsigned char>(high * 16 + low);
  }
  const std::string_view cursor = text.substr(cells_length + 1);
  const std::size_t comma = cursor.find(',');
  if (comma == std::string_view::npos) return std::nullopt;
  int row = 0;
  int column = 0;
  for (char digit : cursor.substr(0, comma)) {
    // The limit is tested before each digit is added, so the number never exceeds 1009 and cannot
    // overflow, however many digits follow.
    if (digit < '0' || digit > '9' || row > 100) return std::nullopt;
    row = row * 10 + (digit - '0');
  }
  for (char digit : cursor.substr(comma + 1)) {
    if (digit < '0' || digit > '9' || column > 100) return std::nullopt;
    column = column * 10 + (digit - '0');
  }
  // A missing number is still 0 here; set_cursor brings it up to 1, and a number too large down to
  // the last row or column.
  parsed.set_cursor(row, column);
  return parsed;
}

}  // namespace morvane
