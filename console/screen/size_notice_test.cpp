/*
 * Runs size_notice over a table of window sizes, comparing the exact lines and checking that they
 * stay inside the window, then checks the sequences grow_request builds. The sizes shrink from
 * nearly large enough to a single cell, so each wording is reached, and so are the cuts when even
 * the shortest does not fit.
 */
#include "size_notice.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace morvane {
namespace {

using lines = std::vector<std::string>;

// Columns come first here, as in "80x24", while size_notice takes rows first; the test body swaps
// them.
struct notice_case {
  int columns;
  int rows;
  lines expected;
};

// GoogleTest finds this by argument-dependent lookup and prints the size in failure messages
// instead of the raw bytes.
void PrintTo(const notice_case& tested, std::ostream* out) {
  *out << tested.columns << "x" << tested.rows;
}

class SizeNotice : public testing::TestWithParam<notice_case> {};

// The notice as the window shows it, and never past its edges: a line reaching the last column
// or one more line than rows would wrap or scroll the window.
TEST_P(SizeNotice, NamesTheSizesAndWhatToDoWithinTheWindow) {
  const notice_case& tested = GetParam();
  const lines shown = size_notice(tested.rows, tested.columns);
  EXPECT_EQ(shown, tested.expected);
  EXPECT_LE(static_cast<int>(shown.size()), tested.rows);
  for (const std::string& line : shown) {
    // Strictly less, because the last column must stay free: in a window 40 wide a line has at
    // most 39 characters.
    EXPECT_LT(static_cast<int>(line.size()), tested.columns) << line;
  }
}

// The last cases pin the edges: 2x2 leaves one usable column, so "Needs" is split into single
// letters and cut after two lines, and 1x1 leaves none, so nothing is shown.
INSTANTIATE_TEST_SUITE_P(
    sizes, SizeNotice,
    testing::Values(
        notice_case{80,
                    24,
                    {"MORVANE needs a terminal window of at least 80 columns and 25 rows; this one",
                     "has 80 columns and 24 rows. Please make the window one row taller: MORVANE",
                     "starts as soon as it is large enough."}},
        notice_case{79,
                    25,
                    {"MORVANE needs a terminal window of at least 80 columns and 25 rows; this one",
                     "has 79 columns and 25 rows. Please make the window one column wider: MORVANE",
                     "starts as soon as it is large enough."}},
        notice_case{100,
                    20,
                    {"MORVANE needs a terminal window of at least 80 columns and 25 rows; this one "
                     "has 100 columns and 20",
                     "rows. Please make the window 5 rows taller: MORVANE starts as soon as it is "
                     "large enough."}},
        notice_case{
            40,
            10,
            {"MORVANE needs a terminal window of at", "least 80 columns and 25 rows; this one",
             "has 40 columns and 10 rows. Please make", "the window 40 columns wider and 15 rows",
             "taller: MORVANE starts as soon as it is", "large enough."}},
        notice_case{30,
                    6,
                    {"MORVANE needs 80x25; this", "window is 30x6. Make it 50",
                     "columns wider and 19 rows", "taller."}},
        notice_case{20, 4, {"Needs 80x25; has", "20x4."}},
        notice_case{10, 3, {"Needs", "80x25;", "has 10x3."}}, notice_case{6, 2, {"Needs", "80x25"}},
        notice_case{2, 2, {"N", "e"}}, notice_case{1, 1, {}}),
    [](const testing::TestParamInfo<notice_case>& tested) {
      // The size becomes the test's name, such as "80x24", so two cases of the same size would
      // clash.
      return std::to_string(tested.param.columns) + "x" + std::to_string(tested.param.rows);
    });

TEST(GrowRequest, AsksForAtLeast80x25AndNeverLessThanTheWindowHas) {
  EXPECT_EQ(grow_request(24, 80), "\x1b[8;25;80t");
  EXPECT_EQ(grow_request(20, 100), "\x1b[8;25;100t");
  EXPECT_EQ(grow_request(30, 70), "\x1b[8;30;80t");
  EXPECT_EQ(grow_request(3, 10), "\x1b[8;25;80t");
}

}  // namespace
}  // namespace morvane
