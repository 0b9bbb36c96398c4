/*
 * Reduces the difference between two screen models to at most one run of cells a row, and turns a
 * run into the wide characters to write. A caller takes its runs from changed_runs or every_row,
 * then passes each with the wanted screen to run_characters.
 */
#include "console_cells_windows.h"

#include "code_page_437.h"

namespace morvane {

namespace {

constexpr int last_written_column = screen_columns - 1;

}  // namespace

std::vector<cell_run> changed_runs(const screen& shown, const screen& wanted) {
  std::vector<cell_run> runs;
  for (int row = 1; row <= screen_rows; ++row) {
    int first = 0;
    int last = 0;
    for (int column = 1; column <= last_written_column; ++column) {
      if (shown.at(row, column) == wanted.at(row, column)) continue;
      // Columns count from 1, so 0 stands for a row with no change yet.
      if (first == 0) first = column;
      last = column;
    }
    if (first != 0) runs.push_back({row, first, last});
  }
  return runs;
}

std::vector<cell_run> every_row() {
  std::vector<cell_run> runs;
  for (int row = 1; row <= screen_rows; ++row) runs.push_back({row, 1, last_written_column});
  return runs;
}

std::wstring run_characters(const screen& wanted, const cell_run& run) {
  std::wstring characters;
  for (int column = run.first_column; column <= run.last_column; ++column) {
    characters += static_cast<wchar_t>(unicode_of(wanted.at(run.row, column)));
  }
  return characters;
}

}  // namespace morvane
