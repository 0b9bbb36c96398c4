// What the end-to-end tests expect the terminal to show: screens built cell by cell, the frame
// every program keeps, the selection menu, and the terminal as the shell gets it back.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "pty_session.h"

namespace morvane::e2e {

inline constexpr int screen_rows = 25;
inline constexpr int screen_columns = 80;

// The UTF-8 characters of a text, one per screen cell.
std::vector<std::string> characters_of(std::string_view text);

std::string repeated(std::string_view character, int count);

// The screen a test expects, cell by cell; blank where nothing is put.
class expected_screen {
 public:
  expected_screen();
  void put(int row, int column, std::string_view text);
  std::string row(int row) const;

 private:
  std::array<std::array<std::string, screen_columns>, screen_rows> cells_;
};

// The characters shown in `length` cells from a row and column.
std::string text_at(const pty_session& session, int row, int column, int length);

// Every row as expected, to the cell.
void expect_screen(const pty_session& session, const expected_screen& expected);

// How the frame's pieces look on the terminal.
struct frame_glyphs {
  std::string_view top_left, top_right, left_tee, right_tee, bottom_left, bottom_right;
  std::string_view horizontal, vertical;
};
inline constexpr frame_glyphs double_lines{"╔", "╗", "╠", "╣", "╚", "╝", "═", "║"};
inline constexpr frame_glyphs single_lines{"┌", "┐", "├", "┤", "└", "┘", "─", "│"};

void put_frame(expected_screen& screen, const frame_glyphs& glyphs);
// Looks at the frame's cells only, whatever the panes show.
void expect_frame(const pty_session& session, const frame_glyphs& glyphs);

// The selection menu waiting for an answer at column 51 of `prompt_row`, nothing typed yet.
void put_selection_menu(expected_screen& screen, int prompt_row);
// Row 25 with the product name from column 38, as the menus of the guide and the estimators
// show it.
void put_suite_title(expected_screen& screen);

// The main menu back after mvprint: the estimator's title line stays, as the main menu draws none.
expected_screen main_menu_after_printing();

// The shell's lines back on the normal screen; the rest of the screen is not looked at.
void expect_shell_screen(const pty_session& session);
void expect_modes_restored(const pty_session& session);
// The suite ended by its end choice: status 0, the shell's screen with nothing else on it, and
// the terminal modes as the shell set them.
void expect_normal_end(const pty_session& session, const ending& ended);

}  // namespace morvane::e2e
