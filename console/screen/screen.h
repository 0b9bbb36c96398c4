// The model of the 80x25 text screen: one code page 437 character per cell, and the cursor.
// Programs change this model; a console backend makes the real screen look like it.
#pragma once

#include <array>
#include <string>

namespace morvane {

inline constexpr int screen_rows = 25;
inline constexpr int screen_columns = 80;

class screen {
 public:
  screen();

  unsigned char at(int row, int column) const { return cells_[index(row, column)]; }
  void set(int row, int column, unsigned char code) { cells_[index(row, column)] = code; }
  // The 80 characters of a row, as code page 437 bytes.
  std::string row_text(int row) const;
  // `length` characters of a row from `column`.
  std::string text_at(int row, int column, int length) const;

  int cursor_row() const { return cursor_row_; }
  int cursor_column() const { return cursor_column_; }
  void set_cursor(int row, int column);

  // Shows one character at the cursor and advances it. Column 80 is never written: the
  // character is dropped there, so the terminal never wraps or scrolls.
  void put(unsigned char code);
  void clear();

  bool operator==(const screen&) const = default;

 private:
  static int index(int row, int column) { return (row - 1) * screen_columns + (column - 1); }

  std::array<unsigned char, screen_rows * screen_columns> cells_;
  int cursor_row_ = 1;
  int cursor_column_ = 1;
};

}  // namespace morvane
