/*
 * Checks the cursor's stop at the last column, and that parse gives back an equal screen from what
 * serialize wrote but nothing from damaged text.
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

TEST(Screen, SurvivesSerializing) {
  screen cells;
  cells.set(1, 2, 201);
  cells.set(25, 79, 'x');
  // A zero cell must come back as zero, neither ending the text nor turning into a blank.
  cells.set(12, 40, 0);
  cells.set_cursor(12, 51);
  const std::optional<screen> copy = screen::parse(cells.serialize());
  // Stops the test here when parse gave nothing, as the next line dereferences the result.
  ASSERT_TRUE(copy.has_value());
  EXPECT_EQ(*copy, cells);
}

TEST(Screen, RefusesDamagedText) {
  screen cells;
  std::string text = cells.serialize();
  EXPECT_FALSE(screen::parse(text.substr(0, 100)).has_value());
  // The length stays right here, so one bad character alone must be enough for a refusal.
  text[10] = 'z';
  EXPECT_FALSE(screen::parse(text).has_value());
  EXPECT_FALSE(screen::parse("").has_value());
}

}  // namespace
}  // namespace morvane
