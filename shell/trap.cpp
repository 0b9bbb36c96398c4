/*
 * Calls a step from its beginning until it succeeds or its trap case ends the loop, so a step must
 * bear being run again after a failure part-way; exceptions other than file_failure pass through.
 */
#include "trap.h"

#include <algorithm>

#include "errors.h"
#include "layout.h"

namespace morvane {

step_outcome trapped_step(console& screen, const error_trap& trap,
                          const std::function<void()>& step) {
  for (;;) {
    try {
      step();
      return step_outcome::done;
    } catch (const file_failure& failure) {
      const auto listed =
          std::find_if(trap.cases.begin(), trap.cases.end(),
                       [&](const trap_case& each) { return each.code == failure.code; });
      // Leaves by throwing fatal_error, so the lines below can rely on a case having been found.
      if (listed == trap.cases.end()) standard_error_report(failure.code, failure.subject);
      if (listed->response == trap_response::resume) return step_outcome::resumed;
      screen.beep();
      screen.show_at(11, 5, listed->message);
      // Kept apart from the program's answers: the answer being carried out stays as it was.
      const std::string reply = screen.read_line(trap.prompt);
      clear_span(screen, {11, 5, 74, true});
      if (listed->response == trap_response::retry_or_abort && (reply == "A" || reply == "a")) {
        return step_outcome::abandoned;
      }
    }
  }
}

}  // namespace morvane
