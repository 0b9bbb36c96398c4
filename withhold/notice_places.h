// Where the estimator's notices stand below the status panel: on the question row, with the lone
// pause that waits under them before they are blanked.
#pragma once

#include "layout.h"

namespace morvane::withhold {

inline constexpr int notice_row = question_row;
inline constexpr int notice_pause_row = 13;
inline constexpr int notice_pause_column = 29;

// Waits for Enter under a notice begun at `column`, then blanks both rows to the frame.
void pause_under_notice(console& screen, int column);

}  // namespace morvane::withhold
