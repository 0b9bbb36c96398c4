#include "trap.h"

#include "errors.h"
#include "layout.h"

namespace morvane {

namespace {

// The trap's first case for the failure; a failure it does not list ends the program.
const trap_case& listed_case(const error_trap& trap, const file_failure& failure) {
  for (const trap_case& each : trap.cases) {
    if (each.code == failure.code) return each;
  }
  throw_fatal_error(failure.code, failure.subject);
}

}  // namespace

step_outcome trapped_step(console& screen, const error_trap& trap,
                          const std::function<void()>& step) {
  for (;;) {
    try {
      step();
      return step_outcome::done;
    } catch (const file_failure& failure) {
      const trap_case& listed = listed_case(trap, failure);
      if (listed.response == trap_response::resume) return step_outcome::resumed;
      screen.beep();
      screen.show_at(11, 5, listed.message);
      // Kept apart from the program's answers: the answer being carried out stays as it was.
      const std::string reply = screen.read_line(trap.prompt);
      clear_span(screen, {11, 5, 74, true});
      if (listed.response == trap_response::retry_or_abort && (reply == "A" || reply == "a")) {
        return step_outcome::abandoned;
      }
    }
  }
}

}  // namespace morvane
