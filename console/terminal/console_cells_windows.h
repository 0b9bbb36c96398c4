// The screen model as the Windows console's cells: which cells a paint writes, and the character
// each shows. Column 80 is never written, as on a terminal.
#pragma once

#include <string>
#include <vector>

#include "screen.h"

namespace morvane {

// Cells of one row, from `first_column` to `last_column`.
struct cell_run {
  int row = 1;
  int first_column = 1;
  int last_column = 1;
  bool operator==(const cell_run&) const = default;
};

// One run a row that differs, from its first changed cell to its last.
std::vector<cell_run> changed_runs(const screen& shown, const screen& wanted);
// Every row whole: a repaint.
std::vector<cell_run> every_row();

// The Unicode characters of the run's cells, each code page 437 code as the character it shows.
std::wstring run_characters(const screen& wanted, const cell_run& run);

}  // namespace morvane
