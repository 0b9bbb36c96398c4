#include "frame.h"

#include <string>

#include "layout.h"

namespace morvane {

namespace {

std::string char_of(unsigned char code) {
  return std::string(1, static_cast<char>(code));
}

}  // namespace

// Row by row, each piece shown with the cursor staying, so that nothing ever scrolls.
void draw_frame(console& screen) {
  const std::string horizontal(76, static_cast<char>(205));
  for (int row = 1; row <= 24; ++row) {
    screen.show_at(row, 2, frame_char);
    screen.show_at(row, 79, frame_char);
    if (row == 1) screen.show_at(row, 2, char_of(201) + horizontal + char_of(187));
    if (row == 10) screen.show_at(row, 2, char_of(204) + horizontal + char_of(185));
    if (row == 24) screen.show_at(row, 2, char_of(200) + horizontal + char_of(188));
  }
}

}  // namespace morvane
