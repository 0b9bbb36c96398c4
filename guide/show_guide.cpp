#include "show_guide.h"

#include <string_view>

#include "guide_pages.h"
#include "layout.h"

namespace morvane::guide {

namespace {

constexpr std::string_view guide_title =
    "                                 USER GUIDE 1987                              ";
constexpr std::string_view guide_prompt = "Press enter to continue...";
constexpr int wait_row = 2;
constexpr int wait_prompt_column = 50;
constexpr int pane_width = 75;

// The prompt ends at column 75, so the line is read at column 76; what is typed is ignored and
// stays on the row until a later text covers it.
void wait_for_enter(console& screen) {
  screen.show_at(wait_row, wait_prompt_column, guide_prompt);
  screen.read_line();
}

// The answers typed at the waits may have run over the frame on the wait's row: it is redrawn.
void blank_panes(console& screen) {
  for (int row = 2; row <= 23; ++row) {
    if (row != 10) clear_span(screen, {row, guide_column, pane_width, row == wait_row});
  }
}

}  // namespace

void show_guide(console& screen) {
  show_title_line(screen, guide_title);
  for (const guide_page& page : guide_pages) {
    for (const guide_line& line : page_lines(page))
      screen.show_at(line.row, guide_column, line.text);
    wait_for_enter(screen);
  }
  blank_panes(screen);
}

}  // namespace morvane::guide
