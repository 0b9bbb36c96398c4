#include "frame.h"

#include <string>

#include "frame_chars.h"
#include "layout.h"

namespace morvane {

namespace {

std::string char_of(unsigned char code) {
  return std::string(1, static_cast<char>(code));
}

}  // namespace

// Row by row, each piece shown with the cursor staying, so that nothing ever scrolls.
void draw_frame(console& screen) {
  const std::string horizontal(frame_right_column - frame_left_column - 1,
                               static_cast<char>(frame_code::horizontal));
  for (int row = frame_top_row; row <= frame_bottom_row; ++row) {
    screen.show_at(row, frame_left_column, frame_char);
    screen.show_at(row, frame_right_column, frame_char);
    for (const frame_line& line : frame_lines) {
      if (line.row == row) {
        screen.show_at(row, frame_left_column,
                       char_of(line.left) + horizontal + char_of(line.right));
      }
    }
  }
}

void show_framed_screen(console& screen) {
  screen.clear_screen();
  draw_frame(screen);
}

void show_framed_screen_unless_handed(console& screen) {
  if (screen.was_handed_a_screen()) return;
  // Started alone, the program keeps the shell's screen for its end, as the startup program does.
  screen.take_screen();
  show_framed_screen(screen);
}

}  // namespace morvane
