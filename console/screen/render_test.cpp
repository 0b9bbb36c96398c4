/*
 * Checks the bytes the renderer sends, both by what a terminal shows after them and by their exact
 * text or size where cheap output matters. virtual_terminal replays the bytes and keeps cells,
 * cursor and character set from one replay to the next, so a full paint followed by render_changes
 * acts as one stream. expect_shows then compares that state with the wanted screen, reading each
 * code through looks(). Input the model does not accept is recorded as a failure while the replay
 * goes on.
 */
#include "render.h"

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string_view>

namespace morvane {
namespace {

// The single-line pieces the line-drawing set draws for the letters j to x.
char32_t drawn_line(char letter) {
  switch (letter) {
    case 'j':
      return U'┘';
    case 'k':
      return U'┐';
    case 'l':
      return U'┌';
    case 'm':
      return U'└';
    case 'n':
      return U'┼';
    case 'q':
      return U'─';
    case 't':
      return U'├';
    case 'u':
      return U'┤';
    case 'v':
      return U'┴';
    case 'w':
      return U'┬';
    case 'x':
      return U'│';
  }
  return U'◆';  // the rest of the set: none of it should ever be drawn
}

// Just enough of a VT100 to replay what the renderer sends: cursor addressing, clearing,
// the two character sets and UTF-8.
class virtual_terminal {
 public:
  // The array has no initializer of its own, so it is blanked here to start like a cleared
  // terminal.
  virtual_terminal() { cells_.fill(U' '); }

  void replay(std::string_view bytes) {
    std::size_t at = 0;
    while (at < bytes.size()) {
      // Where char is signed, a UTF-8 byte such as 0xe2 would be negative and pass for a control
      // byte below 0x20.
      const auto byte = static_cast<unsigned char>(bytes[at]);
      if (byte == 0x1b) {
        at = escape(bytes, at);
      } else if (byte == '\r' || byte == '\n' || byte == '\b') {
        control(static_cast<char>(byte));
        ++at;
      } else if (byte < 0x20 || byte == 0x7f) {
        ADD_FAILURE() << "control byte " << int{byte};
        ++at;
      } else {
        at = character(bytes, at);
      }
    }
  }

  char32_t at(int row, int column) const { return cells_[index(row, column)]; }
  int row() const { return row_; }
  int column() const { return column_; }
  bool line_drawing() const { return line_drawing_; }
  bool wrote_column_80() const { return wrote_column_80_; }

 private:
  // Rows and columns count from 1 and the array from 0: row 2, column 3 is cell 82.
  static std::size_t index(int row, int column) {
    return static_cast<std::size_t>((row - 1) * screen_columns + (column - 1));
  }

  // The terminal runs without output processing, so a line feed keeps the column.
  void control(char byte) {
    // A carriage return is checked too: on a terminal that had already wrapped, it would go to the
    // start of the next row.
    expect_anchored();
    if (byte == '\r') column_ = 1;
    if (byte == '\b') column_ = std::max(column_ - 1, 1);
    if (byte == '\n') {
      EXPECT_LT(row_, screen_rows) << "a line feed on the last row scrolls";
      // The clamp keeps the replay inside the grid once the failure is recorded.
      row_ = std::min(row_ + 1, screen_rows);
    }
  }

  // Terminals differ in where the cursor stands after column 80 is written; after column 79
  // it stands in column 80 on all.
  void expect_anchored() const {
    EXPECT_FALSE(after_last_cell_) << "a relative move after the last cell of a row";
  }

  // Returns the index just past the sequence that starts at `at`. After an unknown escape only the
  // escape byte is skipped, so what follows it is replayed as ordinary input.
  std::size_t escape(std::string_view bytes, std::size_t at) {
    const std::string_view rest = bytes.substr(at);
    if (rest.starts_with("\x1b(0") || rest.starts_with("\x1b(B")) {
      line_drawing_ = rest[2] == '0';
      return at + 3;
    }
    if (!rest.starts_with("\x1b[")) {
      ADD_FAILURE() << "unknown escape " << testing::PrintToString(std::string(rest.substr(0, 4)));
      return at + 1;
    }
    // Numbers left out stay 0, and the moves below read 0 as 1. "\x1b[12;34H" gives 12 and 34; a
    // third number would be passed over, not stored.
    std::array<int, 2> numbers{0, 0};
    std::size_t count = 0;
    std::size_t end = 2;
    for (; end < rest.size() && ((rest[end] >= '0' && rest[end] <= '9') || rest[end] == ';');
         ++end) {
      if (rest[end] == ';') {
        ++count;
      } else if (count < numbers.size()) {
        numbers[count] = numbers[count] * 10 + (rest[end] - '0');
      }
    }
    if (end == rest.size()) {
      ADD_FAILURE() << "unfinished sequence";
      return bytes.size();
    }
    switch (rest[end]) {
      case 'H':
        row_ = std::max(numbers[0], 1);
        column_ = std::max(numbers[1], 1);
        EXPECT_LE(row_, screen_rows);
        EXPECT_LE(column_, screen_columns);
        // An absolute move does not depend on where the cursor stood, so relative moves may follow
        // it again.
        after_last_cell_ = false;
        break;
      case 'A':
      case 'B':
      case 'C':
      case 'D': {
        expect_anchored();
        const int steps = std::max(numbers[0], 1);
        // Moves stop at the edges without a failure of their own; one that went too far shows up
        // as a wrong cell or cursor in expect_shows.
        if (rest[end] == 'A') row_ = std::max(row_ - steps, 1);
        if (rest[end] == 'B') row_ = std::min(row_ + steps, screen_rows);
        if (rest[end] == 'C') column_ = std::min(column_ + steps, screen_columns);
        if (rest[end] == 'D') column_ = std::max(column_ - steps, 1);
        break;
      }
      // Clearing leaves the cursor in place, which is why the renderer sends a home sequence with
      // it.
      case 'J':
        EXPECT_EQ(numbers[0], 2);
        cells_.fill(U' ');
        break;
      // Attributes are accepted and dropped, as cells_ holds characters only.
      case 'm':
        break;
      default:
        ADD_FAILURE() << "unknown sequence final " << rest[end];
    }
    return at + end + 1;
  }

  std::size_t character(std::string_view bytes, std::size_t at) {
    const auto lead = static_cast<unsigned char>(bytes[at]);
    // The lead byte gives the length, and the mask keeps its payload bits. For e2 95 91 the length
    // is 3 and the mask 0x0f, leaving 2; the next two bytes add six bits each, which makes U+2551,
    // the double vertical line.
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xe0 ? 2 : lead < 0xf0 ? 3 : 4;
    char32_t shown = length == 1 ? lead : lead & (0x7fu >> length);
    for (std::size_t next = 1; next < length; ++next) {
      shown = (shown << 6) | (static_cast<unsigned char>(bytes[at + next]) & 0x3fu);
    }
    if (line_drawing_ && shown >= '_' && shown <= '~') shown = drawn_line(static_cast<char>(shown));
    // The flag outlasts later clears and overwrites, so one write in column 80 is caught however
    // the screen ends up.
    if (column_ >= screen_columns) wrote_column_80_ = true;
    if (column_ <= screen_columns) cells_[index(row_, column_)] = shown;
    ++column_;
    // Writing column 79 leaves the cursor in column 80 and this false; writing column 80 leaves it
    // in 81 and this true.
    after_last_cell_ = column_ > screen_columns;
    return at + length;
  }

  std::array<char32_t, screen_rows * screen_columns> cells_;
  int row_ = 1;
  int column_ = 1;
  bool line_drawing_ = false;
  bool wrote_column_80_ = false;
  bool after_last_cell_ = false;
};

// What a cell should look like on a terminal of that character set.
char32_t looks(unsigned char code, charset set) {
  if (set == charset::utf8) return unicode_of(code);
  if (set == charset::line_drawing) {
    if (const std::optional<char> line = line_drawing_of(code)) return drawn_line(*line);
  }
  return static_cast<unsigned char>(ascii_of(code));
}

// ASSERT_EQ leaves this helper at the first wrong cell, so one misplaced move does not report a
// whole screen of failures; the calling test still goes on.
void expect_shows(const virtual_terminal& terminal, const screen& wanted, charset set) {
  for (int row = 1; row <= screen_rows; ++row) {
    for (int column = 1; column < screen_columns; ++column) {
      ASSERT_EQ(terminal.at(row, column), looks(wanted.at(row, column), set))
          << "row " << row << " column " << column << " code " << int{wanted.at(row, column)};
    }
    // Column 80 must stay blank whatever `wanted` holds there.
    ASSERT_EQ(terminal.at(row, screen_columns), U' ') << "row " << row;
  }
  EXPECT_EQ(terminal.row(), wanted.cursor_row());
  EXPECT_EQ(terminal.column(), wanted.cursor_column());
  // Each painter starts out assuming ASCII, so a terminal left drawing lines would garble the
  // small letters of the next update.
  EXPECT_FALSE(terminal.line_drawing());
  EXPECT_FALSE(terminal.wrote_column_80());
}

// Absolute and relative cursor moves, each carriage return, line feed and backspace one.
int cursor_moves(std::string_view bytes) {
  int moves = 0;
  for (std::size_t at = 0; at < bytes.size(); ++at) {
    if (bytes[at] == '\r' || bytes[at] == '\n' || bytes[at] == '\b') ++moves;
    if (!bytes.substr(at).starts_with("\x1b[")) continue;
    // Only the final letter tells a move from another sequence: "\x1b[2J" ends in J and is not
    // counted.
    std::size_t end = at + 2;
    while (end < bytes.size() && ((bytes[end] >= '0' && bytes[end] <= '9') || bytes[end] == ';')) {
      ++end;
    }
    if (end < bytes.size() &&
        std::string_view("HABCD").find(bytes[end]) != std::string_view::npos) {
      ++moves;
    }
  }
  return moves;
}

// The frame every program draws inside, with a little text.
screen framed_screen() {
  screen cells;
  cells.set(1, 2, 201);
  cells.set(1, 79, 187);
  cells.set(10, 2, 204);
  cells.set(10, 79, 185);
  cells.set(24, 2, 200);
  cells.set(24, 79, 188);
  for (int column = 3; column <= 78; ++column) {
    for (int row : {1, 10, 24}) cells.set(row, column, 205);
  }
  // Rows 1, 10 and 24 are left out so that the sides do not overwrite the corners and junctions.
  for (int row : {2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23}) {
    cells.set(row, 2, 186);
    cells.set(row, 79, 186);
  }
  // The 28 characters fill columns 6 to 33 and leave the cursor in column 34, which the exact byte
  // strings in the tests below rely on.
  cells.set_cursor(12, 6);
  for (unsigned char code : std::string_view("Wages, salaries, tips ~_ <0>")) cells.put(code);
  return cells;
}

// The budgets in FullPaintOfTheFrameFitsItsBudget are listed in this order.
constexpr charset all_charsets[] = {charset::utf8, charset::line_drawing, charset::ascii};

TEST(Render, ChangesAndFullPaintGiveTheWantedScreen) {
  // One generator with a fixed seed serves all rounds, so the screens of a round depend on every
  // draw before it.
  std::mt19937 random(1987);
  std::uniform_int_distribution<int> code_of(0, 255);
  std::uniform_int_distribution<int> row_of(1, screen_rows);
  std::uniform_int_distribution<int> column_of(1, screen_columns);
  const screen frame = framed_screen();
  for (charset set : all_charsets) {
    for (int round = 0; round < 60; ++round) {
      // Six rounds go through the four pairings of framed and blank: round 2 turns blank into
      // framed, round 3 framed into blank.
      screen shown = round % 3 == 0 ? frame : screen();
      screen wanted = round % 2 == 0 ? frame : screen();
      // From a few changed cells to a screen full of them, column 80 included.
      const int changes = 1 + round * round;
      // Round 0 draws one cell for each screen; round 59 draws 3482, more than a screen holds, so
      // cells repeat.
      for (int change = 0; change < changes; ++change) {
        shown.set(row_of(random), column_of(random), static_cast<unsigned char>(code_of(random)));
        wanted.set(row_of(random), column_of(random), static_cast<unsigned char>(code_of(random)));
      }
      shown.set_cursor(row_of(random), column_of(random));
      wanted.set_cursor(row_of(random), column_of(random));
      SCOPED_TRACE("charset " + std::to_string(static_cast<int>(set)) + " round " +
                   std::to_string(round));

      virtual_terminal changed;
      // render_changes takes it that the terminal already shows `shown` with its cursor in place,
      // and this paint brings that about.
      changed.replay(render_full(shown, set));
      changed.replay(render_changes(shown, wanted, set));
      expect_shows(changed, wanted, set);

      virtual_terminal painted;
      painted.replay(render_full(wanted, set));
      expect_shows(painted, wanted, set);
    }
  }
}

TEST(Render, FrameShowsInEveryCharset) {
  // The rows are spelled out because looks() uses the same code tables as the renderer and would
  // agree with a wrong entry.
  const struct {
    charset set;
    std::u32string top;
    std::u32string separator;
    std::u32string text;
  } cases[] = {
      {charset::utf8, U" ╔═", U" ╠═", U" ║   Wages, salaries, tips ~_ <0>"},
      {charset::line_drawing, U" ┌─", U" ├─", U" │   Wages, salaries, tips ~_ <0>"},
      {charset::ascii, U" +=", U" +=", U" |   Wages, salaries, tips ~_ <0>"},
  };
  for (const auto& tried : cases) {
    virtual_terminal terminal;
    terminal.replay(render_full(framed_screen(), tried.set));
    const auto row_start = [&](int row, std::size_t length) {
      std::u32string cells;
      for (int column = 1; column <= static_cast<int>(length); ++column) {
        cells += terminal.at(row, column);
      }
      return cells;
    };
    EXPECT_TRUE(row_start(1, tried.top.size()) == tried.top);
    EXPECT_TRUE(row_start(10, tried.separator.size()) == tried.separator);
    EXPECT_TRUE(row_start(12, tried.text.size()) == tried.text);
  }
}

// The literal below is split because a hex escape would take a following A or a as one more digit.
TEST(Render, LineDrawingSwitchesOnlyWhenNeeded) {
  screen wanted;
  wanted.set_cursor(5, 1);
  // Blanks, digits and capitals look the same in both sets; small letters do not.
  for (char code : std::string_view("\xc9\xcd\xcd\xbb"
                                    "A \xc8"
                                    "ab\xbc")) {
    wanted.put(static_cast<unsigned char>(code));
  }
  // The A and the blank go out while line drawing is on. Small letters need ASCII, the last corner
  // needs lines again, and the end returns to ASCII: four switches.
  EXPECT_EQ(render_changes(screen(), wanted, charset::line_drawing),
            "\x1b[5H\x1b(0lqqkA m\x1b(Bab\x1b(0j\x1b(B");
}

TEST(Render, TypedCharacterCostsOnlyItself) {
  screen shown = framed_screen();
  shown.set_cursor(12, 67);
  screen wanted = shown;
  // put() moves the cursor on just as the terminal does, so no move is needed after the byte.
  wanted.put('7');
  for (charset set : all_charsets) EXPECT_EQ(render_changes(shown, wanted, set), "7");
}

TEST(Render, BackspaceAtTheEndCostsThreeBytes) {
  const screen shown = framed_screen();
  screen wanted = shown;
  wanted.set(12, 33, ' ');
  wanted.set_cursor(12, 33);
  // One backspace reaches column 33, the blank erases it and steps to 34, and another backspace
  // returns.
  for (charset set : all_charsets) EXPECT_EQ(render_changes(shown, wanted, set), "\b \b");
}

// The cheapest move wins, and absolute addressing wins a tie: from row 12, column 34 to row 20,
// column 40, "\x1b[8B\x1b[6C" takes eight bytes, as does "\x1b[20;40H". A line feed keeps the
// column, so row 13, column 34 costs one byte to reach.
TEST(Render, OneChangedCellCostsAFewBytes) {
  // From the cursor at row 12 column 34, just after the text, and back.
  const struct {
    int row;
    int column;
    std::string_view bytes;
  } cases[] = {
      {20, 40, "\x1b[20;40Hx\x1b[12;34H"},
      {13, 34, "\nx\x1b[A\b"},
      {12, 36, "  x\b\b\b"},
      {12, 1, "\rx\x1b[32C"},
      {25, 1, "\x1b[25Hx\x1b[12;34H"},
      {12, 78, "\x1b[44Cx\x1b[45D"},
      // Column 80 is never written, so the cursor after column 79 moves back relative.
      {12, 79, "\x1b[45Cx\x1b[46D"},
  };
  const screen shown = framed_screen();
  for (const auto& change : cases) {
    screen wanted = shown;
    wanted.set(change.row, change.column, 'x');
    for (charset set : all_charsets) {
      const std::string bytes = render_changes(shown, wanted, set);
      EXPECT_EQ(bytes, change.bytes) << "row " << change.row << " column " << change.column;
      virtual_terminal terminal;
      terminal.replay(render_full(shown, set));
      terminal.replay(bytes);
      expect_shows(terminal, wanted, set);
    }
  }
}

TEST(Render, ScreenBlankedIsClearedNotOverwritten) {
  const screen shown = framed_screen();
  const struct {
    int row;
    int column;
    std::string_view bytes;
  } cursors[] = {{1, 1, "\x1b[H\x1b[2J"}, {12, 34, "\x1b[H\x1b[2J\x1b[12;34H"}};
  for (const auto& cursor : cursors) {
    screen blank;
    blank.set_cursor(cursor.row, cursor.column);
    for (charset set : all_charsets) {
      // Overwriting would take a blank for each of the 300 cells that hold frame or text, against
      // seven bytes for home and clear.
      const std::string bytes = render_changes(shown, blank, set);
      EXPECT_EQ(bytes, cursor.bytes) << "cursor at row " << cursor.row;
      virtual_terminal terminal;
      terminal.replay(render_full(shown, set));
      terminal.replay(bytes);
      expect_shows(terminal, blank, set);
    }
  }
}

TEST(Render, FullPaintOfTheFrameFitsItsBudget) {
  // Each row's cells are reached with one move and runs of blanks skipped.
  const std::size_t budgets[] = {1140, 600, 588};
  // UTF-8 needs three bytes for each frame piece, hence its larger budget. Line drawing is allowed
  // 12 bytes more than ASCII, the size of four set switches: on for the frame, off and on around
  // the text, off at the end.
  for (std::size_t tried = 0; tried < std::size(all_charsets); ++tried) {
    EXPECT_LE(render_full(framed_screen(), all_charsets[tried]).size(), budgets[tried]) << tried;
  }
}

TEST(Render, AdjacentChangesNeedOneCursorMove) {
  const screen shown = framed_screen();
  screen wanted = shown;
  wanted.set_cursor(15, 10);
  for (unsigned char code : std::string_view("Dividends")) wanted.put(code);
  for (charset set : all_charsets) {
    const std::string bytes = render_changes(shown, wanted, set);
    // The nine letters fill columns 10 to 18 and leave the cursor in column 19, where `wanted` has
    // it, so no move back follows.
    EXPECT_EQ(cursor_moves(bytes), 1) << testing::PrintToString(bytes);
  }
  // The frame's right edge redrawn on several rows: one move to it, a line feed and a
  // backspace a row from the column after it, and one move back.
  screen blanked = shown;
  for (int row = 11; row <= 23; ++row) blanked.set(row, 79, ' ');
  blanked.set_cursor(12, 34);
  std::string edge = "\x1b[11;79H║";
  // After each piece the cursor stands in column 80 with that cell unwritten, so relative moves
  // are still allowed there.
  for (int row = 12; row <= 23; ++row) edge += "\n\b║";
  EXPECT_EQ(render_changes(blanked, shown, charset::utf8), edge + "\x1b[12;34H");
}

TEST(Render, IdenticalScreensNeedAtMostACursorMove) {
  screen shown = framed_screen();
  for (charset set : all_charsets) {
    EXPECT_EQ(render_changes(shown, shown, set), "");
    screen moved = shown;
    // The cursor may stand in column 80 although no cell is written there.
    moved.set_cursor(25, 80);
    EXPECT_EQ(render_changes(shown, moved, set), "\x1b[25;80H");
  }
}

TEST(Render, ColumnEightyIsNeverWritten) {
  const screen shown;
  screen wanted;
  for (int row = 1; row <= screen_rows; ++row) wanted.set(row, screen_columns, 'X');
  for (charset set : all_charsets) {
    EXPECT_EQ(render_changes(shown, wanted, set), "");
    virtual_terminal terminal;
    terminal.replay(render_full(wanted, set));
    // The comparison is with a blank screen, as the X cells are not sent at all.
    expect_shows(terminal, screen(), set);
  }
}

}  // namespace
}  // namespace morvane
