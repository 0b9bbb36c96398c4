/*
 * Sends each report step through trapped_step and, on the first abandonment, sets a flag that
 * turns every later step into an immediate false.
 */
#include "trapped_printer.h"

#include <string>

namespace morvane {

bool trapped_printer::trapped(const error_trap& trap, const std::function<void()>& run) {
  if (abandoned_) return false;
  if (trapped_step(screen_, trap, run) == step_outcome::abandoned) {
    abandoned_ = true;
    disk_.discard_report();
  }
  return !abandoned_;
}

bool trapped_printer::print(int number, const std::vector<item>& items, bool stay) {
  const error_trap& trap = line_printed_ ? traps_.other_steps : traps_.first_line;
  const bool printed = trapped(trap, [&] { disk_.print_items(number, items, stay); });
  // Set only by a successful print, and never reset, so the first-line trap applies until then,
  // even to end_page's form feed.
  line_printed_ = line_printed_ || printed;
  return printed;
}

bool trapped_printer::step(const std::function<void()>& run) {
  return trapped(traps_.other_steps, run);
}

bool trapped_printer::end_page() {
  return print(printer, {std::string("\f")}, true) && step([&] { disk_.close_printer(); });
}

}  // namespace morvane
