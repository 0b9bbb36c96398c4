/*
 * Joins cells into a line that csv_reader takes apart again into the same cells; both overloads
 * share one template.
 */
#include "csv_line.h"

namespace morvane::batch {

namespace {

void append_cell(std::string& line, std::string_view cell) {
  // Cells without these characters go out bare, an empty one as nothing at all.
  if (cell.find_first_of(",\"\r\n") == std::string_view::npos) {
    line += cell;
    return;
  }
  line += '"';
  for (const char character : cell) {
    // So a"b is written as "a""b".
    if (character == '"') line += '"';
    line += character;
  }
  line += '"';
}

template <typename Cell>
std::string joined_cells(std::span<const Cell> cells) {
  std::string line;
  for (std::size_t index = 0; index < cells.size(); ++index) {
    if (index > 0) line += ',';
    append_cell(line, cells[index]);
  }
  return line + '\n';
}

}  // namespace

std::string csv_line(std::span<const std::string> cells) {
  return joined_cells(cells);
}

std::string csv_line(std::span<const std::string_view> cells) {
  return joined_cells(cells);
}

}  // namespace morvane::batch
