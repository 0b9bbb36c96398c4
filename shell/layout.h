// The screen conventions every program of the suite keeps: the frame's right edge, clearing,
// title lines and the two pauses.
#pragma once

#include <span>
#include <string_view>

#include "console.h"
#include "frame_chars.h"

namespace morvane {

// Shown again at column 79 wherever a cleared row held an answer that may have covered it.
inline constexpr char frame_char[] = {static_cast<char>(frame_code::side), '\0'};
inline constexpr std::string_view continue_prompt = "Press enter to continue";

inline constexpr int question_row = 12;
// The last column inside the frame; the frame's right side stands at the next.
inline constexpr int last_inner_column = 78;
inline constexpr int help_column = 4;
inline constexpr int help_pause_column = 53;

// A stretch of a row to blank: `count` blanks from `column` (never past column 78), and the
// frame's side shown again at column 79 when `redraw_frame` is set.
struct span {
  int row;
  int column;
  int count;
  bool redraw_frame = false;
};

// A text at a fixed place.
struct placed_text {
  int row;
  int column;
  std::string_view text;
};

// The one way an area is cleared.
void clear_span(console& screen, const span& cleared);
void clear_spans(console& screen, std::span<const span> cleared);
// Blanks from `column` through column 78 and shows the frame's side at column 79.
void clear_to_frame(console& screen, int row, int column);
// Blanks the upper pane, rows 2 to 9 from column 3 through 78, showing the frame's side again at
// column 79 of each row when `redraw_frame` is set.
void clear_upper_pane(console& screen, bool redraw_frame);

// Row 25: the text from column 1, the cursor staying after it.
void show_title_line(console& screen, std::string_view text);
// The suite's title: "MORVANE" from column 38 on a line of 79 characters.
void show_suite_title(console& screen);

// The pause at the end of a help paragraph: on the cursor's row, tab to column 53, the
// continue prompt, and a line read at column 76 whose content is ignored.
void help_pause(console& screen);
// A pause standing alone, as a rule at row 13, column 29.
void standalone_pause(console& screen, int row = 13, int column = 29);

}  // namespace morvane
