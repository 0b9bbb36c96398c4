// The five pages of the user guide as data: each line a text shown at column 4 of its row.
#pragma once

#include <array>
#include <string_view>
#include <vector>

namespace morvane::guide {

inline constexpr int guide_column = 4;
inline constexpr int upper_pane_row = 2;   // its rows 2 to 9
inline constexpr int lower_pane_row = 11;  // its rows 11 to 23

// A page as the panes it writes, one line a row, the lines separated by '\n'. Each line is
// padded with blanks to the width it must cover, so nothing of the page before shows through;
// an empty pane keeps what the page before showed there.
struct guide_page {
  std::string_view upper_pane = {};
  std::string_view lower_pane = {};
};

struct guide_line {
  int row;
  std::string_view text;
};

// The lines a page writes, from the top.
std::vector<guide_line> page_lines(const guide_page& page);

// In the order they are shown.
extern const std::array<guide_page, 5> guide_pages;

}  // namespace morvane::guide
