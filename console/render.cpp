#include "render.h"

#include <algorithm>

namespace morvane {

namespace {

constexpr std::string_view to_line_drawing = "\x1b(0";
constexpr std::string_view to_ascii = "\x1b(B";

// Writes cells and tracks where the terminal's cursor stands and which set it draws with,
// so that it moves the cursor and switches sets only when it must.
class painter {
 public:
  painter(std::string& out, charset set, int row, int column)
      : out_(out), set_(set), row_(row), column_(column) {}

  void move_to(int row, int column) {
    if (row == row_ && column == column_) return;
    out_ += "\x1b[" + std::to_string(row) + ';' + std::to_string(column) + 'H';
    row_ = row;
    column_ = column;
  }

  void write(int row, int column, unsigned char code) {
    move_to(row, column);
    if (set_ == charset::utf8) {
      out_ += utf8_of(unicode_of(code));
    } else if (const std::optional<char> line = line_drawing_of(code);
               line && set_ == charset::line_drawing) {
      switch_line_drawing(true);
      out_ += *line;
    } else {
      const char stand_in = ascii_of(code);
      // The line-drawing set replaces only the characters from '_' to '~'.
      if (stand_in >= '_') switch_line_drawing(false);
      out_ += stand_in;
    }
    ++column_;
  }

  void finish(int row, int column) {
    switch_line_drawing(false);
    move_to(row, std::min(column, screen_columns));
  }

 private:
  void switch_line_drawing(bool on) {
    if (on == line_drawing_) return;
    out_ += on ? to_line_drawing : to_ascii;
    line_drawing_ = on;
  }

  std::string& out_;
  charset set_;
  int row_;
  int column_;
  bool line_drawing_ = false;
};

}  // namespace

std::string render_changes(const screen& shown, const screen& wanted, charset set) {
  std::string out;
  painter paint(out, set, shown.cursor_row(), shown.cursor_column());
  for (int row = 1; row <= screen_rows; ++row) {
    for (int column = 1; column < screen_columns; ++column) {
      if (shown.at(row, column) != wanted.at(row, column)) {
        paint.write(row, column, wanted.at(row, column));
      }
    }
  }
  paint.finish(wanted.cursor_row(), wanted.cursor_column());
  return out;
}

std::string render_full(const screen& wanted, charset set) {
  // The set switch repairs a terminal that something else left drawing lines.
  std::string out = "\x1b[0m\x1b[H\x1b[2J";
  out += to_ascii;
  painter paint(out, set, 1, 1);
  for (int row = 1; row <= screen_rows; ++row) {
    for (int column = 1; column < screen_columns; ++column) {
      const unsigned char code = wanted.at(row, column);
      if (unicode_of(code) != U' ') paint.write(row, column, code);
    }
  }
  paint.finish(wanted.cursor_row(), wanted.cursor_column());
  return out;
}

}  // namespace morvane
