// The five pages of the user guide as data: each line a text shown at column 4 of its row.
#pragma once

#include <array>
#include <span>
#include <string_view>

namespace morvane::guide {

inline constexpr int guide_column = 4;

struct guide_line {
  int row;
  // Padded with blanks to the width it must cover, so nothing of the page before shows through.
  std::string_view text;
};

// The lines a page writes; rows it leaves out keep what the page before showed there.
using guide_page = std::span<const guide_line>;

// In the order they are shown.
extern const std::array<guide_page, 5> guide_pages;

}  // namespace morvane::guide
