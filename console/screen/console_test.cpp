/*
 * Checks console output and line input against a memory_console, which stands in for the terminal:
 * key presses are queued on it beforehand, and text_at reads back the cells that were drawn. Input
 * tests queue their keys first and call read_line or poll_key afterwards, because read_line throws
 * out_of_keys when the queue runs dry before Enter. Most expectations look at one cell more than
 * the text needs, or at the frame beside it, to catch stray drawing.
 */
#include "console.h"

#include <gtest/gtest.h>

#include "memory_console.h"

namespace morvane {
namespace {

// From column 26, tab_to{53} writes 53 - 26 = 27 blanks. At column 53 it writes nothing, and from
// column 60, already past the target, it goes on to column 53 of the next row.
TEST(ShowItems, TabToFillsUpToTheColumnOrGoesToTheNextRow) {
  memory_console screen;
  screen.move_cursor(14, 26);
  screen.show_items({tab_to{53}, std::string("P")});
  EXPECT_EQ(screen.text_at(14, 26, 28), std::string(27, ' ') + "P");
  screen.move_cursor(15, 53);
  screen.show_items({tab_to{53}, std::string("Q")});
  EXPECT_EQ(screen.text_at(15, 53, 1), "Q");
  screen.move_cursor(16, 60);
  screen.show_items({tab_to{53}, std::string("R")});
  EXPECT_EQ(screen.text_at(17, 53, 1), "R");
}

TEST(ShowItems, NumbersShowAsNumberTextAndTheCursorMayMoveOn) {
  memory_console screen;
  screen.move_cursor(5, 10);
  // A positive amount takes a blank in the sign's place and a blank after it, so the text is 1 + 3
  // + 1 + 4 = 9 cells. The false argument sends the cursor to column 1 of the next row.
  screen.show_items({std::string("["), amount{2}, std::string("]"), amount{-26}}, false);
  EXPECT_EQ(screen.text_at(5, 10, 9), "[ 2 ]-26 ");
  EXPECT_EQ(screen.shown().cursor_row(), 6);
  EXPECT_EQ(screen.shown().cursor_column(), 1);
}

// Queues the keys and the Enter that lets read_line return, then reads at row 12. The default
// column 67 leaves 12 cells up to column 78.
std::string typed(memory_console& screen, std::vector<key> keys, int column = 67) {
  for (const key& pressed : keys) screen.press(pressed);
  screen.press({key_kind::enter});
  screen.move_cursor(12, column);
  return screen.read_line();
}

key letter(char character) {
  return {key_kind::character, static_cast<unsigned char>(character)};
}

TEST(ReadLine, EditsTheLineBeforeEnter) {
  const key left{key_kind::left}, right{key_kind::right}, home{key_kind::home}, end{key_kind::end},
      back{key_kind::backspace}, del{key_kind::delete_key};
  struct row {
    std::vector<key> keys;
    std::string line;
  };
  // Keys at either edge must do nothing: in the "ab" case the second Left, the Backspace at the
  // start, the second Right and the Delete at the end leave "a" alone. In the case before it, two
  // Lefts from the end of "1x2" put the cursor on the x, which Delete removes.
  const std::vector<row> cases{
      {{}, ""},
      {{letter('4'), letter('2')}, "42"},
      {{letter('1'), letter('5'), back, letter('6')}, "16"},
      {{letter('1'), letter('3'), left, letter('2')}, "123"},
      {{letter('2'), letter('3'), home, letter('1'), end, letter('4')}, "1234"},
      {{letter('1'), letter('x'), letter('2'), left, left, del}, "12"},
      {{letter('a'), left, left, back, right, right, del, letter('b')}, "ab"},
      {{{key_kind::function, 1}, {key_kind::up}, letter('7'), {key_kind::escape}}, "7"},
  };
  for (const row& each : cases) {
    memory_console screen;
    EXPECT_EQ(typed(screen, each.keys), each.line);
    // The extra cell must be blank, so a character left behind by a deletion shows up.
    EXPECT_EQ(screen.text_at(12, 67, static_cast<int>(each.line.size()) + 1), each.line + " ");
    EXPECT_EQ(screen.shown().cursor_row(), 13);
    EXPECT_EQ(screen.shown().cursor_column(), 1);
  }
}

TEST(ReadLine, ShowsThePromptAndEchoesFromTheCursor) {
  memory_console screen;
  screen.move_cursor(11, 5);
  screen.answer("a");
  // The prompt is 30 characters, so the echoed answer lands in the 31st cell.
  EXPECT_EQ(screen.read_line("Press enter when corrected... "), "a");
  EXPECT_EQ(screen.text_at(11, 5, 31), "Press enter when corrected... a");
}

// The answer's window ends at column 78: the frame at column 79 (and column 80) stays as it
// was, however the answer scrolls. A line that fits is shown whole, the cursor resting on
// column 79 after a full window; only a longer line scrolls.
TEST(ReadLine, LongAnswersScrollWithinColumn78AndNeverCoverTheFrame) {
  const key left{key_kind::left}, home{key_kind::home}, end{key_kind::end},
      back{key_kind::backspace};
  const auto letters = [](int count) {
    std::vector<key> keys;
    for (int index = 0; index < count; ++index) {
      keys.push_back(letter(static_cast<char>('a' + index % 26)));
    }
    return keys;
  };
  // Takes the keys by value, so the extra ones go onto a copy.
  const auto then = [](std::vector<key> keys, std::initializer_list<key> more) {
    keys.insert(keys.end(), more);
    return keys;
  };
  struct row {
    const char* what;
    std::vector<key> keys;
    std::string window;  // from the entry column to column 79 once the keys are typed
    int cursor_column;
    int entry_column = 67;
  };
  // After 13 letters the cursor needs a cell of its own, so the window drops "ab" and shows 11
  // letters and a blank. Inserting X before the j instead leaves the cursor inside the window:
  // nothing scrolls and the l falls off the right. The 300-letter window ends in u, which fits a
  // line of 255 (254 % 26 = 20); the 300th letter would be n.
  const std::vector<row> cases{
      {"11 letters fit", letters(11), "abcdefghijk |", 78},
      {"12 letters fill the window", letters(12), "abcdefghijkl|", 79},
      {"13 letters scroll", letters(13), "cdefghijklm |", 78},
      {"13 letters, Backspace", then(letters(13), {back}), "abcdefghijkl|", 79},
      {"12 letters, Home", then(letters(12), {home}), "abcdefghijkl|", 67},
      {"12 letters, Home, End", then(letters(12), {home, end}), "abcdefghijkl|", 79},
      {"12 letters, Left 3 times, Backspace, X",
       then(letters(12), {left, left, left, back, letter('X')}), "abcdefghXjkl|", 76},
      {"12 letters, Left 3 times, X", then(letters(12), {left, left, left, letter('X')}),
       "abcdefghiXjk|", 77},
      {"300 letters, as many as a line takes", letters(300), "klmnopqrstu |", 78},
      {"3 letters in 3 cells", letters(3), "abc|", 79, 76},
      {"4 letters in 3 cells", letters(4), "cd |", 78, 76},
  };
  for (const row& each : cases) {
    SCOPED_TRACE(each.what);
    memory_console screen;
    screen.show_at(12, 79, "|");
    screen.show_at(13, 1, "below");
    for (const key& pressed : each.keys) screen.press(pressed);
    screen.move_cursor(12, each.entry_column);
    // Enter is not pressed: the window is looked at while the answer is being typed.
    EXPECT_THROW(screen.read_line(), memory_console::out_of_keys);
    // Reads through column 80: 14 cells from column 67, 13 of them in the expected window and the
    // last one blank.
    EXPECT_EQ(screen.text_at(12, each.entry_column, 81 - each.entry_column), each.window + " ");
    EXPECT_EQ(screen.shown().cursor_column(), each.cursor_column);
    EXPECT_EQ(screen.text_at(13, 1, 5), "below");
  }
}

TEST(ReadLine, ShorteningTheLineBlanksOnlyTheCellsItUsed) {
  memory_console screen;
  screen.show_at(12, 79, "|");
  EXPECT_EQ(
      typed(screen,
            {letter('1'), letter('2'), letter('3'), {key_kind::backspace}, {key_kind::backspace}}),
      "1");
  EXPECT_EQ(screen.text_at(12, 67, 12), "1           ");
  EXPECT_EQ(screen.text_at(12, 79, 1), "|");
}

TEST(PollKey, ReturnsNothingAtOnceOrTheKeyUnshown) {
  // Declared before the console because the variable named screen hides the type of that name from
  // there on.
  const screen blank;
  memory_console screen;
  EXPECT_EQ(screen.poll_key(), "");
  screen.press({key_kind::function, 1});
  screen.type("x");
  const std::string function_key = screen.poll_key();
  EXPECT_EQ(function_key.size(), 2u);
  EXPECT_EQ(function_key[0], '\0');
  EXPECT_EQ(screen.poll_key(), "x");
  EXPECT_EQ(screen.poll_key(), "");
  // Polling must echo nothing, so the screen still equals an untouched one.
  EXPECT_EQ(screen.shown(), blank);
}

}  // namespace
}  // namespace morvane
