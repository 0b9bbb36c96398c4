#include "printable_text.h"

namespace morvane {

namespace {

constexpr std::string_view cut_mark = "...";

// How one byte is shown.
std::string shown_byte(unsigned char byte) {
  if (byte >= 0x20 && byte < 0x7f) return std::string(1, static_cast<char>(byte));
  constexpr std::string_view digits = "0123456789abcdef";
  return {'\\', 'x', digits[byte >> 4], digits[byte & 0x0f]};
}

}  // namespace

std::string printable_within(std::string_view text, std::size_t columns) {
  std::string shown;
  // Where the text is cut if the whole does not fit: after the last piece that leaves room for
  // the mark.
  std::size_t cut_at = 0;
  const std::size_t room_before_mark = columns >= cut_mark.size() ? columns - cut_mark.size() : 0;
  for (const char byte : text) {
    const std::string piece = shown_byte(static_cast<unsigned char>(byte));
    if (shown.size() + piece.size() > columns) {
      return shown.substr(0, cut_at) + std::string(cut_mark.substr(0, columns - cut_at));
    }
    shown += piece;
    if (shown.size() <= room_before_mark) cut_at = shown.size();
  }
  return shown;
}

}  // namespace morvane
