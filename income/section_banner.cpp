/*
 * Shows a section's text on row 12, pauses on row 13, then clears both rows for the questions.
 */
#include "section_banner.h"

#include "layout.h"

namespace morvane::income {

void section_banner(console& screen, const banner& section) {
  screen.show_at(question_row, section.column, section.text);
  standalone_pause(screen, 13, 29);
  // Both columns are inclusive, hence the + 1: 10 through 78 is 69 columns.
  clear_span(screen, {question_row, section.row_12_cleared_from,
                      section.row_12_cleared_to - section.row_12_cleared_from + 1});
  clear_to_frame(screen, 13, section.row_13_cleared_from);
}

}  // namespace morvane::income
