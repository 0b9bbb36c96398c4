// A printed line as print_items lays it out: items added to what the line holds, a tab_to moving
// to a column of the current line (or of a new one, when the line is already past it); and the
// line as a page that takes UTF-8 gets it.
#include "printed_line.h"

#include <algorithm>
#include <variant>

#include "code_page_437.h"
#include "line_end.h"

namespace morvane {

namespace {

int current_column(std::string_view line) {
  const std::size_t last_end = line.rfind('\n');
  const std::size_t start = last_end == std::string_view::npos ? 0 : last_end + 1;
  return static_cast<int>(line.size() - start) + 1;
}

}  // namespace

std::string line_with(std::string line, const std::vector<item>& items) {
  for (const item& printed : items) {
    if (const tab_to* tab = std::get_if<tab_to>(&printed)) {
      const int column = std::max(tab->column, 1);
      const int at = current_column(line);
      if (at > column) {
        line += line_end;
        line.append(column - 1, ' ');
      } else {
        line.append(column - at, ' ');
      }
    } else {
      line += item_text(printed);
    }
  }
  return line;
}

std::string as_printed(std::string line, page_text text) {
  return text == page_text::utf8 ? utf8_of_code_page_437(line) : line;
}

}  // namespace morvane
