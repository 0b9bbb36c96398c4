/*
 * Checks that put stops short of the last column: from column 78, two characters land and two are
 * dropped.
 */
#include "screen.h"

#include <gtest/gtest.h>

namespace morvane {
namespace {

TEST(Screen, NeverWritesColumn80) {
  screen cells;
  cells.set_cursor(3, 78);
  for (unsigned char code : {'a', 'b', 'c', 'd'}) cells.put(code);
  EXPECT_EQ(cells.text_at(3, 78, 3), "ab ");
  EXPECT_EQ(cells.cursor_column(), 80);
}

}  // namespace
}  // namespace morvane
