/*
 * Reads the summary, waits for a reply of any content, prints the report and hands over to the
 * menu. An abandoned reading skips the prompt and the report but still reaches the handover.
 */
#include "print_program.h"

#include "frame.h"
#include "layout.h"
#include "print_values.h"
#include "program_names.h"
#include "report_printing.h"
#include "run_program.h"
#include "summary_reading.h"

namespace morvane::printsum {

void run_print(console& screen, files& disk) {
  show_framed_screen_unless_handed(screen);
  print_values values;
  // Abandoned while the summary is read, the printing is over before it begins.
  if (read_summary(screen, disk, values)) {
    screen.show_at(12, 8, "Make sure your printer is on and the top of the page is lined up.");
    screen.show_at(14, 17, "Press enter to begin Printing the 1987 Estimate.");
    values.answer = screen.read_line();
    print_report(screen, disk, values);
  }

  // Both prompt rows are blanked first, since the shorter loading text would leave parts of them
  // standing.
  clear_span(screen, {12, 5, 74, true});
  clear_span(screen, {14, 16, 63, true});
  screen.show_at(12, 20, "Loading Main Menu.");
  run_program(screen, disk, program_name::menu);
}

}  // namespace morvane::printsum
