/*
 * Turns the ways a run can leave its steps, by return or by exception, into one value, and types
 * scripted answers ahead while checking that each named one meets its question. Both sides of that
 * check count keys: add() notes the key at which a named answer begins, and on_key_wait() counts
 * the keys as the program takes them.
 */
#include "program_run.h"

#include <gtest/gtest.h>

#include "errors.h"

namespace morvane::testing {

std::string end_text(const program_end& end) {
  switch (end.way) {
    case program_end::how::handed_over:
      return "handed over to " + end.program;
    case program_end::how::ended:
      return "ended";
    case program_end::how::stopped:
      return "stopped with the standard error report, code " + std::to_string(end.code);
    case program_end::how::waiting:
      return "waited for a key the script does not hold";
  }
  return "?";
}

program_end run_to_the_end(const std::function<void()>& steps) {
  // An exception of another type is not caught and goes on to the caller.
  try {
    steps();
    return {program_end::how::ended, "", 0, ""};
  } catch (const memory_console::handed_over& hand_over) {
    return {program_end::how::handed_over, hand_over.program, 0, ""};
  } catch (const memory_console::out_of_keys&) {
    return {program_end::how::waiting, "", 0, ""};
  } catch (const fatal_error& error) {
    return {program_end::how::stopped, "", error.code, error.subject};
  }
}

void answer_script::add(memory_console& screen, const script& steps) {
  progress& done = *progress_;
  for (const step& each : steps) {
    ++done.steps;
    // Noted before this answer's keys are counted: after a first answer "300", which takes keys 0
    // to 3 with its Enter, the next answer has first_key 4.
    if (!each.asks.empty()) done.named.push_back({done.keys_typed, done.steps, each});
    screen.answer(each.answer);
    // A line is a key for each character, and Enter.
    done.keys_typed += each.answer.size() + 1;
  }
  // One watcher serves every later add(), since it reads the shared progress; a second would count
  // each wait twice.
  if (!done.watching) {
    done.watching = true;
    screen.watch_key_waits(
        [shared = progress_](const memory_console& shown) { shared->on_key_wait(shown); });
  }
}

// Each key wait takes one key, so the waits counted say which key the program takes next.
void answer_script::progress::on_key_wait(const memory_console& shown) {
  const std::size_t next_key = key_waits++;
  if (next_named >= named.size() || named[next_named].first_key != next_key) return;
  const named_step& due = named[next_named++];
  // One stray answer puts the later ones out of step too, so only the first is reported.
  if (strayed) return;
  const int row = shown.shown().cursor_row();
  const std::string asked = shown.row_text(row);
  if (asked.find(due.asked.asks) != std::string::npos) return;
  strayed = true;
  ADD_FAILURE() << "answer " << due.number << " of the script, \"" << due.asked.answer << "\" to \""
                << due.asked.asks << "\", met row " << row << ": \"" << asked << "\"\n"
                << shown.picture_of_screen();
}

program_end program_run::run_steps(const std::function<void()>& steps) {
  const program_end end = run_to_the_end(steps);
  // These two are set anew by each run, while the hand-over and stop fields change only when a run
  // ends that way.
  ended = end.way == program_end::how::ended;
  waiting = end.way == program_end::how::waiting;
  if (end.way == program_end::how::handed_over) handed_to = end.program;
  if (end.way == program_end::how::stopped) {
    stopped_code = end.code;
    stopped_subject = end.subject;
  }
  return end;
}

}  // namespace morvane::testing
