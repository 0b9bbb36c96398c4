#include "word_wrap.h"

#include <algorithm>
#include <cstddef>

namespace morvane {

std::vector<std::string> wrap_words(std::string_view text, int width) {
  std::vector<std::string> lines;
  if (width <= 0) return lines;
  const auto room = static_cast<std::size_t>(width);
  std::string line;
  for (std::size_t start = text.find_first_not_of(' '); start != std::string_view::npos;) {
    const std::size_t end = std::min(text.find(' ', start), text.size());
    std::string_view word = text.substr(start, end - start);
    start = text.find_first_not_of(' ', end);
    if (!line.empty() && line.size() + 1 + word.size() <= room) {
      line += ' ';
      line += word;
      continue;
    }
    if (!line.empty()) lines.push_back(std::move(line));
    line.clear();
    // Only a word wider than a whole line is broken, into pieces as wide as the line.
    while (word.size() > room) {
      lines.emplace_back(word.substr(0, room));
      word.remove_prefix(room);
    }
    line = word;
  }
  if (!line.empty()) lines.push_back(std::move(line));
  return lines;
}

window_text fit_to_window(std::string_view text, int rows, int columns) {
  // The last column stays empty: a character there makes some terminals wrap at the next one.
  window_text fitted{wrap_words(text, columns - 1), true};
  const auto room = static_cast<std::size_t>(std::max(rows, 0));
  if (fitted.lines.size() > room) {
    fitted.lines.resize(room);
    fitted.whole = false;
  }
  return fitted;
}

}  // namespace morvane
