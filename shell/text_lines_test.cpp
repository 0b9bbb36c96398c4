/*
 * Compares the split lines with expected lists, covering empty text, blanks and empty lines.
 */
#include "text_lines.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace morvane {
namespace {

TEST(TextLines, EveryLineFeedEndsALineAndKeepsTheBlanksAround) {
  using lines = std::vector<std::string_view>;
  EXPECT_EQ(text_lines(""), lines{});
  EXPECT_EQ(text_lines("one line  "), lines{"one line  "});
  EXPECT_EQ(text_lines(" first\nsecond \n\nlast"), (lines{" first", "second ", "", "last"}));
  // A feed at the very end leaves an empty rest, which counts as a line.
  EXPECT_EQ(text_lines("ends in a feed\n"), (lines{"ends in a feed", ""}));
}

}  // namespace
}  // namespace morvane
