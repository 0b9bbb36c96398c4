/*
 * Checks the runs and their characters against small screens filled in by hand. One test reads
 * characters back from part of a row; the other compares a blank screen with one that has a few
 * changed cells, then looks at the full repaint.
 */
#include "console_cells_windows.h"

#include <gtest/gtest.h>

#include <vector>

namespace morvane {
namespace {

// Each code as the character code page 437 shows for it, controls and NUL included.
TEST(ConsoleCells, ARowShowsCodePage437AsUnicode) {
  screen wanted;
  const unsigned char codes[] = {'A', 0xc9, 0xcd, 0xbb, 0xb3, 0x00, 0x01, 0xe1, 0x7f, 0xfe};
  // Columns count from 1 and the array from 0, so column 4 holds codes[3], 0xbb.
  for (int column = 1; column <= 10; ++column) wanted.set(4, column, codes[column - 1]);
  EXPECT_EQ(run_characters(wanted, {4, 1, 10}),
            L"A\u2554\u2550\u2557\u2502 \u263a\u00df\u2302\u25a0");
  // A run that starts past column 1 must give its own cells only.
  EXPECT_EQ(run_characters(wanted, {4, 2, 3}), L"\u2554\u2550");
}

TEST(ConsoleCells, OnlyChangedRowsAreWrittenFromTheirFirstChangeToTheirLast) {
  const screen blank;
  const struct {
    const char* name;
    std::vector<std::pair<int, int>> changed;  // row and column
    std::vector<cell_run> runs;
  } cases[] = {
      {"nothing", {}, {}},
      {"one cell", {{3, 5}}, {{3, 5, 5}}},
      {"a row's first and last change", {{3, 5}, {3, 40}, {3, 12}}, {{3, 5, 40}}},
      {"two rows", {{25, 79}, {1, 1}}, {{1, 1, 1}, {25, 79, 79}}},
      {"column 80 is never written", {{7, 80}}, {}},
  };
  for (const auto& tested : cases) {
    screen wanted;
    // The order of the changes must not matter: columns 5, 40 and 12 still give the run 5 to 40.
    for (const auto& [row, column] : tested.changed) wanted.set(row, column, 'x');
    EXPECT_EQ(changed_runs(blank, wanted), tested.runs) << tested.name;
  }
  for (const cell_run& run : every_row()) EXPECT_EQ(run.last_column, 79) << run.row;
  EXPECT_EQ(every_row().size(), 25u);
}

}  // namespace
}  // namespace morvane
