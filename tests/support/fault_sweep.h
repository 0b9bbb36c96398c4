// A sweep of one program's file and printer faults, in the way storage engines test their I/O:
// a scripted session runs once clean, with every step the fault seam sees recorded; then once
// more for each step, each code and each way of failing it, failing that step alone. Each run
// is held to what the program's error trap promises: the message and its prompt at row 11, a
// retry of the failed step only, an abandoned report that stays abandoned, the standard error
// report for what the trap does not list, and stored files that are old or new but never torn.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "console.h"
#include "files.h"
#include "memory_console.h"

namespace morvane::testing {

// One step as the fault seam saw it.
struct seen_step {
  file_step::kind what;
  std::string name;
  int number;
  bool operator==(const seen_step&) const = default;
};

std::string step_text(const seen_step& step);
std::ostream& operator<<(std::ostream& out, const seen_step& step);

// One run of the program under test, made fresh for every case: its folder, its console with
// the whole script typed ahead, and its files.
class swept_run {
 public:
  virtual ~swept_run() = default;
  virtual memory_console& screen() = 0;
  virtual files& disk() = 0;
  virtual std::filesystem::path folder() const = 0;
  // The program's steps, as its main starts them.
  virtual void program(console& shown, files& disk) = 0;
  // What has reached the printer so far; nothing for a program that does not print.
  virtual std::string printed() const { return {}; }
};

using session = std::function<std::unique_ptr<swept_run>()>;

// Where in the clean run's steps a trap case applies.
using step_test = std::function<bool(const std::vector<seen_step>& clean, std::size_t index)>;

step_test anywhere();
// The first step of that kind on that file or device.
step_test first_step(file_step::kind what, std::string name);
// The last step of that kind on that file or device.
step_test last_step(file_step::kind what, std::string name);
// The steps any of `tests` accepts.
step_test any_of(std::vector<step_test> tests);
// Every step of those kinds on that file or device (every kind when none is given).
step_test steps_on(std::string name, std::vector<file_step::kind> kinds = {});
// A step of that kind on that file or device under that number.
step_test step_is(file_step::kind what, std::string name, int number);

struct shown_text {
  int row;
  int column;
  std::string text;
};

enum class trap_response {
  retry,             // every reply tries the step again
  retry_or_abandon,  // "A" or "a" abandons the work, any other reply tries again
  own_question,      // no message: the program goes on with a question of its own
};

struct trap_entry {
  int code;
  step_test where;
  trap_response response = trap_response::retry;
  std::string message;  // at row 11, column 5, for the responses with a message
  // For own_question: what the program asks at the next key wait, and the answer given.
  std::optional<shown_text> question = std::nullopt;
  std::string answer = {};
};

// A file the program may rewrite: it is put in the folder before each run, and after each run it
// must hold its old text or the text a finished run leaves.
struct stored_file {
  std::string name;
  std::string old_text;
  // Whether `text` is what a finished run leaves; by default exactly the clean run's text.
  std::function<bool(const std::string& text, const std::string& clean)> is_new = nullptr;
};

enum class fault_mode {
  once,                  // fails once, Enter retries
  persistent_mended,     // fails for three replies, then the cause is mended
  abandoned_at_once,     // fails until the first reply, "A", abandons
  persistent_abandoned,  // fails through two retries, then "a" abandons
  answered,              // the program's own question is answered
  stopped,               // an unlisted code: the standard error report
};

std::string_view mode_text(fault_mode mode);

struct fault_sweep {
  std::string program;
  session start;
  std::vector<trap_entry> trap;  // tested in this order
  std::string prompt;            // the trap's prompt after its message
  // Codes the trap does not list, which end the program wherever they come.
  std::vector<int> unlisted_codes;
  std::vector<stored_file> stored;
  // What every run that is not stopped shows when it ends, the clean one too.
  std::vector<shown_text> at_end = {};
  // The question the program asks next after a report is abandoned, if it asks one.
  std::optional<shown_text> after_abandon = std::nullopt;
  // Only the steps this accepts are failed; every step when not given.
  step_test swept_steps = nullptr;
};

// Runs every case and reports each failure to the running test.
void expect_fault_sweep_holds(const fault_sweep& sweep);

}  // namespace morvane::testing
