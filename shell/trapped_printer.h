// A report printed under the program's error trap, one step at a time. Its first printed line
// has a trap of its own, because a printer that is not there shows at that line; once the user
// abandons the report, its remaining steps do nothing and what was kept of it is discarded, so
// that no later step (the program's end or a hand-over) sends it.
#pragma once

#include <functional>
#include <vector>

#include "console.h"
#include "files.h"
#include "items.h"
#include "trap.h"

namespace morvane {

struct printer_traps {
  const error_trap& first_line;   // the report's first printed line
  const error_trap& other_steps;  // every other line, and opening or closing the printer
};

class trapped_printer {
 public:
  trapped_printer(console& screen, files& disk, const printer_traps& traps)
      : screen_(screen), disk_(disk), traps_(traps) {}

  // Prints one line on `number` (or the printer); false once the report is abandoned.
  bool print(int number, const std::vector<item>& items, bool stay = false);
  // A step of the report that prints no line, such as opening the printer as a file.
  bool step(const std::function<void()>& run);
  // The form feed that ends the page, then the printer closed, each under the trap.
  bool end_page();
  bool abandoned() const { return abandoned_; }

 private:
  bool trapped(const error_trap& trap, const std::function<void()>& run);

  console& screen_;
  files& disk_;
  const printer_traps& traps_;
  bool line_printed_ = false;
  bool abandoned_ = false;
};

}  // namespace morvane
