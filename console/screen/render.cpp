// Paints the screen model onto a terminal: the painter keeps where the terminal's cursor stands,
// whether it may move relative to there, and which character set it draws with.
#include "render.h"

#include <algorithm>
#include <optional>
#include <string_view>

namespace morvane {

namespace {

constexpr std::string_view to_line_drawing = "\x1b(0";
constexpr std::string_view to_ascii = "\x1b(B";
constexpr std::string_view home_and_clear = "\x1b[H\x1b[2J";

int digits(int count) {
  return count >= 100 ? 3 : count >= 10 ? 2 : 1;
}

// The size of a cursor sequence with one count, the count left out when it is 1, the default.
int counted_size(int count) {
  return 3 + (count == 1 ? 0 : digits(count));
}

void append_counted(std::string& out, int count, char final) {
  out += "\x1b[";
  if (count != 1) out += std::to_string(count);
  out += final;
}

// The bytes that show one cell; none when the cell takes the other character set.
struct glyph_bytes {
  char bytes[4] = {};
  int size = 0;
  std::string_view view() const { return {bytes, static_cast<std::size_t>(size)}; }
};

// One way to move the cursor along a row or across rows, counted before any byte is built:
// the painter weighs several for every move.
enum class step { none, line_feeds, down, up, backspaces, left, right, rewrite };

struct way {
  step kind = step::none;
  int count = 0;
  int size = 0;
  int from_column = 0;  // where a rewrite of cells starts
};

// At most two ways of one direction, in the order they are preferred when they cost the same.
struct ways {
  way list[2];
  int count = 0;
  const way* begin() const { return list; }
  const way* end() const { return list + count; }
  void add(way added) { list[count++] = added; }
};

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
    // The commonest move, over one cell such as the blank between two words: rewriting a cell
    // of one byte beats every sequence.
    if (anchored_ && row == row_ && column == column_ + 1) {
      if (const glyph_bytes over = glyph(shows_.at(row, column_)); over.size == 1) {
        out_ += over.bytes[0];
        column_ = column;
        anchored_ = column < screen_columns;
        return;
      }
    }
    int best = absolute_size(row, column);
    way best_down;
    way best_across;
    bool absolute = true;
    bool carriage_return = false;
    if (anchored_) {
      for (const way& down : vertical(row)) {
        for (const way& across : horizontal(row, column_, column)) {
          if (down.size + across.size < best) {
            best = down.size + across.size;
            best_down = down;
            best_across = across;
            absolute = carriage_return = false;
          }
        }
        if (column_ == 1) continue;
        for (const way& across : horizontal(row, 1, column)) {
          if (down.size + 1 + across.size < best) {
            best = down.size + 1 + across.size;
            best_down = down;
            best_across = across;
            absolute = false;
            carriage_return = true;
          }
        }
      }
    }
    if (absolute) {
      append_absolute(row, column);
    } else {
      append_way(best_down, row);
      if (carriage_return) out_ += '\r';
      append_way(best_across, row);
    }
    row_ = row;
    column_ = column;
    anchored_ = column < screen_columns;
  }

  void write(int row, int column, unsigned char code) {
    move_to(row, column);
    glyph_bytes shown = glyph(code);
    if (shown.size == 0) {
      // Only a change of set keeps a glyph from being written in the one in use.
      switch_line_drawing(!line_drawing_);
      shown = glyph(code);
    }
    out_ += shown.view();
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
  static int absolute_size(int row, int column) {
    if (column == 1) return row == 1 ? 3 : 3 + digits(row);
    return 4 + digits(row) + digits(column);
  }

  void append_absolute(int row, int column) {
    out_ += "\x1b[";
    if (column == 1) {
      if (row != 1) out_ += std::to_string(row);
    } else {
      out_ += std::to_string(row);
      out_ += ';';
      out_ += std::to_string(column);
    }
    out_ += 'H';
  }

  void append_way(const way& moved, int row) {
    switch (moved.kind) {
      case step::none:
        break;
      case step::line_feeds:
        out_.append(static_cast<std::size_t>(moved.count), '\n');
        break;
      case step::backspaces:
        out_.append(static_cast<std::size_t>(moved.count), '\b');
        break;
      case step::down:
        append_counted(out_, moved.count, 'B');
        break;
      case step::up:
        append_counted(out_, moved.count, 'A');
        break;
      case step::left:
        append_counted(out_, moved.count, 'D');
        break;
      case step::right:
        append_counted(out_, moved.count, 'C');
        break;
      case step::rewrite:
        for (int column = moved.from_column; column < moved.from_column + moved.count; ++column) {
          out_ += glyph(shows_.at(row, column)).view();
        }
        break;
    }
  }

  // The ways down or up to `row`, the column kept: line feeds never scroll here, as no move
  // goes below the last row.
  ways vertical(int row) const {
    ways found;
    const int count = row > row_ ? row - row_ : row_ - row;
    if (row == row_) {
      found.add({});
    } else if (row < row_) {
      found.add({step::up, count, counted_size(count)});
    } else {
      found.add({step::line_feeds, count, count});
      found.add({step::down, count, counted_size(count)});
    }
    return found;
  }

  // The ways along `row` from column `from` to `to`: rewriting the cells between is a move
  // too, when they show what they should in the set in use.
  ways horizontal(int row, int from, int to) const {
    ways found;
    if (from == to) {
      found.add({});
      return found;
    }
    if (to < from) {
      found.add({step::backspaces, from - to, from - to});
      found.add({step::left, from - to, counted_size(from - to)});
      return found;
    }
    found.add({step::right, to - from, counted_size(to - from)});
    // A forward move costs at most five bytes, and each cell rewritten at least one.
    if (to - from > 4) return found;
    int size = 0;
    for (int column = from; column < to; ++column) {
      const int cell_size = glyph(shows_.at(row, column)).size;
      if (cell_size == 0) return found;
      size += cell_size;
    }
    found.add({step::rewrite, to - from, size, from});
    return found;
  }

  // The bytes that show `code` in the set in use; none when it takes the other set.
  glyph_bytes glyph(unsigned char code) const {
    glyph_bytes shown;
    if (set_ == charset::utf8) {
      shown.size = put_utf8(unicode_of(code), shown.bytes);
      return shown;
    }
    if (const std::optional<char> line = line_drawing_of(code);
        line && set_ == charset::line_drawing) {
      if (!line_drawing_) return shown;
      shown.bytes[0] = *line;
      shown.size = 1;
      return shown;
    }
    const char stand_in = ascii_of(code);
    // The line-drawing set replaces only the characters from '_' to '~'.
    if (stand_in >= '_' && line_drawing_) return shown;
    shown.bytes[0] = stand_in;
    shown.size = 1;
    return shown;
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
      const unsigned char code = wanted.at(row, column);
      if (code != ' ' && unicode_of(code) == U' ') shows.set(row, column, ' ');
    }
  }
  painter paint(out, shows, set, 1, 1);
  for (int row = 1; row <= screen_rows; ++row) {
    for (int column = 1; column < screen_columns; ++column) {
      if (shows.at(row, column) != ' ') paint.write(row, column, wanted.at(row, column));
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
  // A screen mostly blanked or rewritten is cheaper cleared; the terminal draws in ASCII with
  // plain attributes already, as every painter leaves it. A repaint takes a byte at least for
  // every cell that does not look blank, so most updates need not try one.
  std::size_t least_repaint = home_and_clear.size();
  for (int row = 1; row <= screen_rows && least_repaint < out.size(); ++row) {
    for (int column = 1; column < screen_columns; ++column) {
      const unsigned char code = wanted.at(row, column);
      if (code != ' ' && unicode_of(code) != U' ') ++least_repaint;
    }
  }
  if (out.size() <= least_repaint) return out;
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
