#include "code_page_437.h"

#include <gtest/gtest.h>

#include <string>

namespace morvane {
namespace {

// A text of the suite in UTF-8: ASCII and the controls of a printed page as they are, every
// code above ASCII as the character code page 437 shows.
TEST(Utf8OfCodePage437, ConvertsEveryCodeAboveAsciiAndKeepsTheRest) {
  const struct {
    std::string text;
    std::string utf8;
  } cases[] = {
      {"", ""},
      {"ACME TOOL   1,888.59", "ACME TOOL   1,888.59"},
      {"Caf\x82", "Caf\xc3\xa9"},
      {"\x80\x9a\xa5", "\xc3\x87\xc3\x9c\xc3\x91"},                              // Ç Ü Ñ
      {"\xc9\xcd\xbb\xba", "\xe2\x95\x94\xe2\x95\x90\xe2\x95\x97\xe2\x95\x91"},  // ╔ ═ ╗ ║
      {"\xdb\xdc\xdf", "\xe2\x96\x88\xe2\x96\x84\xe2\x96\x80"},                  // █ ▄ ▀
      {"\xe1\xf8\xfd", "\xc3\x9f\xc2\xb0\xc2\xb2"},                              // ß ° ²
      {"\xff", "\xc2\xa0"},                                                      // no-break space
      {"total\r\n\f", "total\r\n\f"},
      {std::string("\0\x1b\x7f", 3), std::string("\0\x1b\x7f", 3)},
  };
  for (const auto& each : cases) {
    EXPECT_EQ(utf8_of_code_page_437(each.text), each.utf8) << each.text;
  }
}

}  // namespace
}  // namespace morvane
