#include "glyphs.h"

#include <string_view>

namespace morvane {

namespace {

// The box characters, codes 179 to 218, in the line-drawing set: the set has single lines
// only, so double and mixed pieces take the single piece of the same shape.
constexpr unsigned char first_box_code = 179;
constexpr unsigned char last_box_code = 218;
constexpr std::string_view line_drawing_table = "xuuukkuxkjjjkmvwtqnttmlvwtqnvvwwmmllnnjl";
static_assert(line_drawing_table.size() == last_box_code - first_box_code + 1);

}  // namespace

std::optional<unsigned char> cp437_of(char32_t character) {
  if (character >= 32 && character <= 126) return static_cast<unsigned char>(character);
  for (int code = 128; code <= 255; ++code) {
    if (unicode_of(static_cast<unsigned char>(code)) == character) {
      return static_cast<unsigned char>(code);
    }
  }
  return std::nullopt;
}

std::optional<char> line_drawing_of(unsigned char code) {
  if (code < first_box_code || code > last_box_code) return std::nullopt;
  return line_drawing_table[code - first_box_code];
}

char ascii_of(unsigned char code) {
  if (code >= 32 && code <= 126) return static_cast<char>(code);
  switch (code) {
    case 179:
    case 186:
      return '|';
    case 196:
      return '-';
    case 205:
      return '=';
    case 219:
      return '#';
    case 220:
      return '_';
    case 223:
      return '"';
    case 0:
    case 255:
      return ' ';
  }
  if (code >= first_box_code && code <= last_box_code) return '+';
  return '?';
}

}  // namespace morvane
