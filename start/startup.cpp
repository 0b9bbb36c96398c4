/*
 * Draws the framed banner, waits for a key, appends the date and time to the start log and passes
 * control to the menu. The steps run strictly in that order, with no error trap around them, so a
 * log that cannot be written keeps the menu from being reached.
 */
#include "startup.h"

#include <array>
#include <string>
#include <string_view>

#include "clock.h"
#include "frame.h"
#include "frame_chars.h"
#include "layout.h"
#include "program_names.h"
#include "run_program.h"

namespace morvane::start {

namespace {

// The product name in block letters: '#' full block, ',' lower half block, '`' upper half.
constexpr std::array<std::string_view, 4> banner_drawing{
    "#, ,# ,```, #```, #   # ,```, #,  # #```` ",
    "# ` # #   # #,,,` #   # #   # # # # #,,,  ",
    "#   # #   # #  `, `, ,` #```# #  `# #     ",
    "`   `  ```  `   `   `   `   ` `   ` ````` ",
};

// Each mark gives exactly one character, so columns stay aligned; a mark outside the three becomes
// a blank.
std::string banner_row(std::string_view drawing) {
  std::string row;
  for (char mark : drawing) {
    switch (mark) {
      case '#':
        row += static_cast<char>(banner_code::full_block);
        break;
      case ',':
        row += static_cast<char>(banner_code::lower_half_block);
        break;
      case '`':
        row += static_cast<char>(banner_code::upper_half_block);
        break;
      default:
        row += ' ';
    }
  }
  return row;
}

constexpr const char* start_log = "MVUSE.log";

}  // namespace

void run_startup(console& screen, files& disk) {
  screen.take_screen();
  show_framed_screen(screen);
  for (std::size_t row = 0; row < banner_drawing.size(); ++row) {
    // The four drawing rows land on screen rows 2 to 5, starting at column 17.
    screen.show_at(2 + static_cast<int>(row), 17, banner_row(banner_drawing[row]));
  }
  screen.show_at(21, 5,
                 "This product will be revised annually to reflect changes in the tax laws ");
  screen.show_at(22, 5,
                 "that will help you forecast your Federal income tax needs.               ");
  screen.wait_key();
  clear_span(screen, {21, 5, 74});
  clear_span(screen, {22, 5, 74});
  screen.show_at(12, 30, "Loading Next Program");
  // The log is closed before the hand-over, since control is not expected back here afterwards.
  disk.open_file(start_log, file_mode::append, 1);
  disk.write_values(1, {date_text(), time_text()});
  disk.close_file(1);
  run_program(screen, disk, program_name::menu);
}

}  // namespace morvane::start
