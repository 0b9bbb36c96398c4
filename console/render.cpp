// Paints the screen model onto a terminal: the painter keeps where the terminal's cursor stands,
// whether it may move relative to there, and which character set it draws with.
#include "render.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace morvane {

namespace {

constexpr std::string_view to_line_drawing = "\x1b(0";
constexpr std::string_view to_ascii = "\x1b(B";
constexpr std::string_view home_and_clear = "\x1b[H\x1b[2J";

// A cursor sequence with one count, the count left out when it is 1, the default.
std::string counted(int count, char final) {
  return "\x1b[" + (count == 1 ? std::string() : std::to_string(count)) + final;
}

// Writes cells and tracks where the terminal's cursor stands and which set it draws with,
// so that it moves the cursor the cheapest way and switches sets only when it must. `shows`
// is what the terminal shows in every cell before the next one written: cells it may rewrite
// in place of a cursor move.
class painter {
 public:
  painter(std::string& out, const screen& shows, charset set, int row, int column)
      : out_(out), shows_(shows), set_(set), row_(row), column_(column) {
    // A cursor left in column 80 may stand after the last cell written.
    anchored_ = column < screen_columns;
  }

  void move_to(int row, int column) {
    if (row == row_ && column == column_) return;
    std::string best = absolute(row, column);
    if (anchored_) {
      for (const std::string& down : vertical(row)) {
        for (const std::string& across : horizontal(row, column_, column)) {
          if (down.size() + across.size() < best.size()) best = down + across;
        }
        if (column_ == 1) continue;
        for (const std::string& across : horizontal(row, 1, column)) {
          if (down.size() + 1 + across.size() < best.size()) best = down + '\r' + across;
        }
      }
    }
    out_ += best;
    row_ = row;
    column_ = column;
    anchored_ = column < screen_columns;
  }

  void write(int row, int column, unsigned char code) {
    move_to(row, column);
    if (std::optional<std::string> same_set = glyph(code)) {
      out_ += *same_set;
    } else {
      // Only a change of set keeps a glyph from being written in the one in use.
      switch_line_drawing(!line_drawing_);
      out_ += *glyph(code);
    }
    ++column_;
    // Column 80 is never written, so no terminal is left about to wrap: the cursor stands just
    // after the cell, in column 80 too.
    anchored_ = true;
  }

  void finish(int row, int column) {
    switch_line_drawing(false);
    move_to(row, std::min(column, screen_columns));
  }

 private:
  static std::string absolute(int row, int column) {
    if (column == 1) return row == 1 ? "\x1b[H" : "\x1b[" + std::to_string(row) + 'H';
    return "\x1b[" + std::to_string(row) + ';' + std::to_string(column) + 'H';
  }

  // The ways down or up to `row`, the column kept: line feeds never scroll here, as no move
  // goes below the last row.
  std::vector<std::string> vertical(int row) const {
    if (row == row_) return {""};
    if (row < row_) return {counted(row_ - row, 'A')};
    return {std::string(static_cast<std::size_t>(row - row_), '\n'), counted(row - row_, 'B')};
  }

  // The ways along `row` from column `from` to `to`: rewriting the cells between is a move
  // too, when they show what they should in the set in use.
  std::vector<std::string> horizontal(int row, int from, int to) const {
    if (from == to) return {""};
    if (to < from) {
      return {std::string(static_cast<std::size_t>(from - to), '\b'), counted(from - to, 'D')};
    }
    std::vector<std::string> ways{counted(to - from, 'C')};
    // A forward move costs at most five bytes, and each cell rewritten at least one.
    if (to - from > 4) return ways;
    std::string cells;
    for (int column = from; column < to; ++column) {
      const std::optional<std::string> same_set = glyph(shows_.at(row, column));
      if (!same_set) return ways;
      cells += *same_set;
    }
    ways.push_back(cells);
    return ways;
  }

  // The bytes that show `code` in the set in use, or nothing when it takes the other set.
  std::optional<std::string> glyph(unsigned char code) const {
    if (set_ == charset::utf8) return utf8_of(unicode_of(code));
    if (const std::optional<char> line = line_drawing_of(code);
        line && set_ == charset::line_drawing) {
      if (!line_drawing_) return std::nullopt;
      return std::string(1, *line);
    }
    const char stand_in = ascii_of(code);
    // The line-drawing set replaces only the characters from '_' to '~'.
    if (stand_in >= '_' && line_drawing_) return std::nullopt;
    return std::string(1, stand_in);
  }

  void switch_line_drawing(bool on) {
    if (on == line_drawing_) return;
    out_ += on ? to_line_drawing : to_ascii;
    line_drawing_ = on;
  }

  std::string& out_;
  const screen& shows_;
  charset set_;
  int row_;
  int column_;
  bool anchored_;
  bool line_drawing_ = false;
};

// The cells of `wanted` that do not look blank, painted on a terminal just cleared.
void paint_on_cleared(std::string& out, const screen& wanted, charset set) {
  // The cleared terminal shows plain blanks where `wanted` has any blank-looking code.
  screen shows = wanted;
  for (int row = 1; row <= screen_rows; ++row) {
    for (int column = 1; column <= screen_columns; ++column) {
      if (unicode_of(wanted.at(row, column)) == U' ') shows.set(row, column, ' ');
    }
  }
  painter paint(out, shows, set, 1, 1);
  for (int row = 1; row <= screen_rows; ++row) {
    for (int column = 1; column < screen_columns; ++column) {
      const unsigned char code = wanted.at(row, column);
      if (unicode_of(code) != U' ') paint.write(row, column, code);
    }
  }
  paint.finish(wanted.cursor_row(), wanted.cursor_column());
}

}  // namespace

std::string render_changes(const screen& shown, const screen& wanted, charset set) {
  std::string out;
  // Cells are written in reading order, so every cell before the next written shows `wanted`.
  painter paint(out, wanted, set, shown.cursor_row(), shown.cursor_column());
  for (int row = 1; row <= screen_rows; ++row) {
    for (int column = 1; column < screen_columns; ++column) {
      if (shown.at(row, column) != wanted.at(row, column)) {
        paint.write(row, column, wanted.at(row, column));
      }
    }
  }
  paint.finish(wanted.cursor_row(), wanted.cursor_column());
  if (out.size() <= home_and_clear.size()) return out;
  // A screen mostly blanked or rewritten is cheaper cleared; the terminal draws in ASCII with
  // plain attributes already, as every painter leaves it.
  std::string repainted(home_and_clear);
  paint_on_cleared(repainted, wanted, set);
  return repainted.size() < out.size() ? repainted : out;
}

std::string render_full(const screen& wanted, charset set) {
  // The set switch repairs a terminal that something else left drawing lines.
  std::string out = "\x1b[0m";
  out += home_and_clear;
  out += to_ascii;
  paint_on_cleared(out, wanted, set);
  return out;
}

}  // namespace morvane
