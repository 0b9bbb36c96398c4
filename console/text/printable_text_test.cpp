/*
 * Runs printable_within over a table of texts and widths, checking both the exact result and that
 * it never exceeds its columns, even where the "..." itself must be shortened.
 */
#include "printable_text.h"

#include <gtest/gtest.h>

#include <string>

namespace morvane {
namespace {

TEST(PrintableWithin, ShowsEveryByteOutsidePrintableAsciiAndCutsToItsColumns) {
  const struct {
    // A std::string keeps its length, so the case with an embedded zero byte reaches the function
    // whole. In "abcd", ESC, "efgh" the escape would end at column 8, past the 7 left before the
    // mark, so the cut stays at 4.
    std::string text;
    std::size_t columns;
    std::string shown;
  } cases[] = {
      {"lpt1.prn", 79, "lpt1.prn"},
      {"", 79, ""},
      {"|lp -d 'Front Desk'", 79, "|lp -d 'Front Desk'"},
      {"\x1b[2J\x1b]0;owned\a", 79, "\\x1b[2J\\x1b]0;owned\\x07"},
      {std::string("a\0b", 3), 79, "a\\x00b"},
      {"\r\n\t\x7f", 79, "\\x0d\\x0a\\x09\\x7f"},
      {"Caf\xc3\xa9 \x82 \x9b", 79, "Caf\\xc3\\xa9 \\x82 \\x9b"},
      // Exactly as wide as the columns: whole.
      {"abcdefghij", 10, "abcdefghij"},
      {"abcdefghijk", 10, "abcdefg..."},
      // A \x form is never split: the cut falls before it.
      {"abcdef\x1b", 8, "abcde..."},
      {"abcd\x1b"
       "efgh",
       10, "abcd..."},
      {std::string(100'000, '/'), 20, std::string(17, '/') + "..."},
      {"abc", 2, ".."},
      {"abc", 0, ""},
  };
  for (const auto& each : cases) {
    const std::string shown = printable_within(each.text, each.columns);
    EXPECT_EQ(shown, each.shown) << each.columns;
    EXPECT_LE(shown.size(), each.columns);
  }
}

}  // namespace
}  // namespace morvane
