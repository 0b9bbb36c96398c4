/*
 * Checks clearing, the suite title and the pauses on a memory_console, reading back what the
 * screen holds. The clearing and title tests fill a row with x first, to tell blanked columns from
 * untouched ones.
 */
#include "layout.h"

#include <gtest/gtest.h>

#include "memory_console.h"

namespace morvane {
namespace {

TEST(Clearing, NeverPastColumn78AndRedrawsTheFrameWhenAsked) {
  memory_console screen;
  screen.show_at(12, 60, std::string(20, 'x'));
  clear_span(screen, {12, 60, 40});
  // Columns 60 to 78 are blanked, 19 of them, and the x at column 79 survives because no redraw
  // was asked for.
  EXPECT_EQ(screen.text_at(12, 60, 20), std::string(19, ' ') + "x");
  clear_to_frame(screen, 12, 10);
  EXPECT_EQ(screen.text_at(12, 10, 69), std::string(69, ' '));
  EXPECT_EQ(screen.text_at(12, 79, 1), frame_char);
}

TEST(Clearing, ASpanStartingPastColumn78BlanksNothing) {
  for (const int column : {79, 80}) {
    memory_console screen;
    screen.show_at(12, 70, std::string(10, 'x'));
    clear_span(screen, {12, column, 5});
    EXPECT_EQ(screen.text_at(12, 70, 10), std::string(10, 'x')) << "column " << column;
    clear_span(screen, {12, column, 5, true});
    EXPECT_EQ(screen.text_at(12, 70, 10), std::string(9, 'x') + frame_char) << "column " << column;
  }
}

TEST(TitleLine, SuiteTitleStandsAtColumn38OnRow25) {
  memory_console screen;
  screen.show_at(25, 1, std::string(79, 'x'));
  show_suite_title(screen);
  // The last blank is column 80, which neither the x's nor the title reach.
  EXPECT_EQ(screen.row_text(25), std::string(37, ' ') + "MORVANE" + std::string(36, ' '));
  EXPECT_EQ(screen.shown().cursor_row(), 25);
}

TEST(Pauses, ReadTheLineRightAfterThePrompt) {
  memory_console screen;
  screen.show_at(15, 4, "others as an employee.");
  screen.answer("an");
  help_pause(screen);
  // The help text ends at column 25, so 27 blanks lead to the prompt at column 53; the typed "an"
  // stands from column 76.
  EXPECT_EQ(screen.text_at(15, 26, 53), std::string(27, ' ') + "Press enter to continuean ");

  memory_console alone;
  alone.answer("");
  standalone_pause(alone);
  EXPECT_EQ(alone.text_at(13, 29, 23), "Press enter to continue");
  EXPECT_EQ(alone.shown().cursor_row(), 14);
}

}  // namespace
}  // namespace morvane
