/*
 * Checks how words are packed into lines, then how those lines are limited to a window's rows and
 * columns, including sizes that leave no room for text.
 */
#include "word_wrap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace morvane {
namespace {

using lines = std::vector<std::string>;

TEST(WrapWords, BreaksAtBlanksAndOnlyBreaksAWordWiderThanALine) {
  EXPECT_EQ(wrap_words("one two three", 7), (lines{"one two", "three"}));
  EXPECT_EQ(wrap_words("one two three", 13), (lines{"one two three"}));
  EXPECT_EQ(wrap_words("  one   two  ", 20), (lines{"one two"})) << "runs of blanks are one";
  // The tail "gh" stays open for the next word, but "gh b" would take 4 characters, so "b" starts
  // a new line.
  EXPECT_EQ(wrap_words("a abcdefgh b", 3), (lines{"a", "abc", "def", "gh", "b"}));
  EXPECT_EQ(wrap_words("abc", 0), lines{});
  EXPECT_EQ(wrap_words("", 10), lines{});
}

TEST(FitToWindow, LeavesTheLastColumnEmptyAndCutsAtTheLastRow) {
  // Six columns leave five for text, which "aa bb" fills exactly.
  const window_text fitted = fit_to_window("aa bb cc dd", 2, 6);
  EXPECT_EQ(fitted.lines, (lines{"aa bb", "cc dd"}));
  EXPECT_TRUE(fitted.whole);
  const window_text cut = fit_to_window("aa bb cc dd", 1, 6);
  EXPECT_EQ(cut.lines, (lines{"aa bb"}));
  EXPECT_FALSE(cut.whole);
  EXPECT_EQ(fit_to_window("aa", 3, 1).lines, lines{}) << "a window one column wide has no room";
}

}  // namespace
}  // namespace morvane
