/*
 * Cuts a text at its line feeds into views of the caller's characters, which must outlive the
 * returned lines.
 */
#include "text_lines.h"

namespace morvane {

std::vector<std::string_view> text_lines(std::string_view text) {
  std::vector<std::string_view> lines;
  if (text.empty()) return lines;
  for (;;) {
    const std::size_t end = text.find('\n');
    lines.push_back(text.substr(0, end));
    if (end == std::string_view::npos) return lines;
    text.remove_prefix(end + 1);
  }
}

}  // namespace morvane
