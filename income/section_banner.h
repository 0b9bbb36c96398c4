// The pause that opens a section of questions.
#pragma once

#include <string_view>

#include "console.h"

namespace morvane::income {

struct banner {
  std::string_view text;  // shown at row 12
  int column;
  int row_12_cleared_from;  // after the pause, through column 78
  int row_13_cleared_from;  // after the pause, through column 78, then the frame's side
  int row_12_cleared_to = 78;
};

void section_banner(console& screen, const banner& section);

}  // namespace morvane::income
