#include "glyphs.h"

#include <gtest/gtest.h>

namespace morvane {
namespace {

TEST(Glyphs, TypedCharactersMapBackToTheirCodes) {
  for (int code = 32; code <= 255; ++code) {
    // cp437_of searches 32 to 126 and 128 to 255, so 127 has no way back.
    if (code == 127) continue;
    EXPECT_EQ(cp437_of(unicode_of(static_cast<unsigned char>(code))), code) << code;
  }
  EXPECT_FALSE(cp437_of(U'€').has_value());
  // Its code is 1, below the searched range.
  EXPECT_FALSE(cp437_of(U'☺').has_value());
}

TEST(Glyphs, BannerBlocks) {
  const struct {
    unsigned char code;
    char32_t unicode;
    char ascii;
  } cases[] = {{219, U'█', '#'}, {220, U'▄', '_'}, {223, U'▀', '"'}};
  for (const auto& block : cases) {
    EXPECT_EQ(unicode_of(block.code), block.unicode);
    EXPECT_EQ(ascii_of(block.code), block.ascii);
    EXPECT_FALSE(line_drawing_of(block.code).has_value());
  }
}

}  // namespace
}  // namespace morvane
