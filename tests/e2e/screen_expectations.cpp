/*
 * Builds the expected 25 by 80 screen as one string per cell and compares it, row by row or in
 * chosen cells, with what a session's terminal shows. Text enters through expected_screen::put,
 * which splits it with characters_of so that a box-drawing glyph of three bytes fills one column;
 * row() joins the cells again to match the session's row_text. Rows and columns count from 1. The
 * checks use EXPECT macros, so a mismatch is reported and the test goes on.
 */
#include "screen_expectations.h"

#include <gtest/gtest.h>
#include <termios.h>

#include <iterator>

namespace morvane::e2e {

std::vector<std::string> characters_of(std::string_view text) {
  std::vector<std::string> characters;
  for (std::size_t at = 0; at < text.size();) {
    const auto lead = static_cast<unsigned char>(text[at]);
    // The lead byte gives the length: "╔" starts with 0xe2, so three bytes are taken. The text has
    // to be valid UTF-8, as continuation bytes are not checked.
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xe0 ? 2 : lead < 0xf0 ? 3 : 4;
    characters.emplace_back(text.substr(at, length));
    at += length;
  }
  return characters;
}

std::string repeated(std::string_view character, int count) {
  std::string text;
  for (int copy = 0; copy < count; ++copy) text += character;
  return text;
}

expected_screen::expected_screen() {
  for (auto& row : cells_) row.fill(" ");
}

void expected_screen::put(int row, int column, std::string_view text) {
  for (const std::string& character : characters_of(text)) {
    // Nothing wraps or clips here, so the caller keeps the row within 1 to 25 and the text's end
    // within column 80.
    cells_[row - 1][column - 1] = character;
    ++column;
  }
}

std::string expected_screen::row(int row) const {
  std::string text;
  for (const std::string& character : cells_[row - 1]) text += character;
  return text;
}

std::string text_at(const pty_session& session, int row, int column, int length) {
  std::string text;
  for (int cell = 0; cell < length; ++cell) text += session.cell(row, column + cell);
  return text;
}

void expect_screen(const pty_session& session, const expected_screen& expected) {
  for (int row = 1; row <= screen_rows; ++row) {
    EXPECT_EQ(session.row_text(row), expected.row(row)) << "row " << row;
  }
}

void put_frame(expected_screen& screen, const frame_glyphs& glyphs) {
  const auto line = [&](std::string_view left, std::string_view right) {
    // 76 horizontals and two end pieces make 78 cells, columns 2 to 79, in line with the verticals
    // below.
    return std::string(left) + repeated(glyphs.horizontal, 76) + std::string(right);
  };
  screen.put(1, 2, line(glyphs.top_left, glyphs.top_right));
  screen.put(10, 2, line(glyphs.left_tee, glyphs.right_tee));
  screen.put(24, 2, line(glyphs.bottom_left, glyphs.bottom_right));
  for (int row = 2; row <= 23; ++row) {
    // Row 10 already holds the tees, which a vertical would overwrite.
    if (row == 10) continue;
    screen.put(row, 2, glyphs.vertical);
    screen.put(row, 79, glyphs.vertical);
  }
}

void expect_frame(const pty_session& session, const frame_glyphs& glyphs) {
  expected_screen frame;
  put_frame(frame, glyphs);
  // These rows are compared whole, so columns 1 and 80 must be blank in them too.
  for (int row : {1, 10, 24}) {
    EXPECT_EQ(session.row_text(row), frame.row(row)) << "row " << row;
  }
  for (int row = 2; row <= 23; ++row) {
    if (row == 10) continue;
    EXPECT_EQ(session.cell(row, 2), glyphs.vertical) << "row " << row;
    EXPECT_EQ(session.cell(row, 79), glyphs.vertical) << "row " << row;
  }
}

void put_selection_menu(expected_screen& screen, int prompt_row) {
  screen.put(12, 18, "         Estimator Selection Menu                 ");
  screen.put(14, 20, "1.  Review the User Guide.");
  screen.put(15, 20, "2.  Estimate 1987 Federal Income Tax.");
  screen.put(16, 20, "3.  Estimate Payroll Withholdings.");
  screen.put(17, 20, "4.  End Tax Estimator Program.");
  // The prompt's 23 characters end at column 49; the blanks after it cover the answer's place at
  // column 51.
  screen.put(prompt_row, 27, "Enter Selection Number:               ");
}

void put_suite_title(expected_screen& screen) {
  screen.put(25, 38, "MORVANE");
}

expected_screen main_menu_after_printing() {
  expected_screen menu;
  put_frame(menu, double_lines);
  put_selection_menu(menu, 20);
  menu.put(25, 27, "1987 INCOME TAX FORECASTER");
  return menu;
}

void expect_shell_screen(const pty_session& session) {
  for (std::size_t line = 0; line < std::size(shell_lines); ++line) {
    const int row = static_cast<int>(line) + 1;
    EXPECT_EQ(session.row_text(row).substr(0, shell_lines[line].size()), shell_lines[line])
        << "row " << row << "; the screen shows:\n"
        << session.screen_text();
  }
}

void expect_modes_restored(const pty_session& session) {
  const termios now = session.modes();
  EXPECT_TRUE(same_modes(now, session.modes_at_start()))
      << "now:    " << describe_modes(now)
      << "\nbefore: " << describe_modes(session.modes_at_start());
}

void expect_normal_end(const pty_session& session, const ending& ended) {
  // After a signal exit_code is empty, which also differs from 0.
  EXPECT_EQ(ended.exit_code, 0) << ended;
  expect_shell_screen(session);
  // With two shell lines this starts at row 3.
  for (int row = static_cast<int>(std::size(shell_lines)) + 1; row <= screen_rows; ++row) {
    EXPECT_EQ(session.row_text(row), std::string(screen_columns, ' ')) << "row " << row;
  }
  expect_modes_restored(session);
}

}  // namespace morvane::e2e
