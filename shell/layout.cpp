/*
 * Blanks parts of the screen while keeping the frame's right edge, and shows the title line and
 * the pauses. The clearing functions all go through clear_span, which cuts a span off at the last
 * column inside the frame.
 */
#include "layout.h"

#include <algorithm>
#include <string>

namespace morvane {

namespace {
constexpr int last_blank_column = 78;
}  // namespace

void clear_span(console& screen, const span& cleared) {
  // A span that starts past column 78 has no room left: nothing is blanked.
  const int room = std::max(0, last_blank_column - cleared.column + 1);
  // From column 70 there is room for 9, so a count of 20 blanks 70 to 78; a negative count blanks
  // nothing.
  const int count = std::clamp(cleared.count, 0, room);
  screen.show_at(cleared.row, cleared.column, std::string(static_cast<std::size_t>(count), ' '));
  if (cleared.redraw_frame) screen.show_at(cleared.row, frame_right_column, frame_char);
}

void clear_spans(console& screen, std::span<const span> cleared) {
  for (const span& each : cleared) clear_span(screen, each);
}

void clear_to_frame(console& screen, int row, int column) {
  clear_span(screen, {row, column, last_blank_column - column + 1, true});
}

void clear_upper_pane(console& screen, bool redraw_frame) {
  const int first_column = frame_left_column + 1;
  const int count = last_blank_column - first_column + 1;
  // Rows 2 to 9, between the frame's top and middle lines, which stay as they are.
  for (int row = frame_top_row + 1; row < frame_middle_row; ++row) {
    clear_span(screen, {row, first_column, count, redraw_frame});
  }
}

void show_title_line(console& screen, std::string_view text) {
  screen.show_at(25, 1, text);
}

void show_suite_title(console& screen) {
  // 37 + 7 + 35 = 79 characters, so columns 1 to 79 of the row are overwritten.
  show_title_line(screen, std::string(37, ' ') + "MORVANE" + std::string(35, ' '));
}

void help_pause(console& screen) {
  screen.show_items({tab_to{help_pause_column}, std::string(continue_prompt)});
  screen.read_line();
}

void standalone_pause(console& screen, int row, int column) {
  screen.show_at(row, column, continue_prompt);
  screen.read_line();
}

}  // namespace morvane
