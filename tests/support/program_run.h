// A program, or some of its steps, run on the in-memory console with scripted answers: how the
// run ended, and the answers typed ahead, each named by the question it answers.
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "answer_steps.h"
#include "memory_console.h"

namespace morvane::testing {

// How a run ended.
struct program_end {
  enum class how { ended, handed_over, stopped, waiting };
  how way = how::ended;
  std::string program;  // handed over to
  int code = 0;         // stopped with the standard error report
  std::string subject;  // what the report names
  bool operator==(const program_end&) const = default;
};

std::string end_text(const program_end& end);

// Runs `steps` until they return, hand over, stop with the standard error report, or wait for a
// key the script lacks.
program_end run_to_the_end(const std::function<void()>& steps);

using scripted::joined;
using scripted::script;
using scripted::step;
using scripted::unnamed;

// Types a script ahead on a console, and at each key wait where a named step's answer is next
// checks that its question is the one on the screen: a question added before it shifts the
// script, and the run fails at the first answer that went to the wrong question. The check
// watches the console's key waits from the first step added on, and counts on every key of the
// console coming from this script.
class answer_script {
 public:
  void add(memory_console& screen, const script& steps);

 private:
  struct named_step {
    std::size_t first_key;  // counted over the keys this script typed
    std::size_t number;     // in the script, from 1
    step asked;
  };
  struct progress {
    std::vector<named_step> named;
    std::size_t next_named = 0;
    std::size_t keys_typed = 0;
    std::size_t key_waits = 0;
    std::size_t steps = 0;
    bool watching = false;
    bool strayed = false;
    void on_key_wait(const memory_console& shown);
  };
  // Shared with the console's key wait watcher, which a fixture moved keeps.
  std::shared_ptr<progress> progress_ = std::make_shared<progress>();
};

// The fixture every program's tests build on: a console, its script, and how the last run ended.
struct program_run {
  memory_console screen;
  answer_script script;
  std::optional<std::string> handed_to;
  bool waiting = false;  // the program asked for more than the script held
  bool ended = false;    // the steps returned
  std::optional<int> stopped_code;
  std::string stopped_subject;

  void answers(const testing::script& steps) { script.add(screen, steps); }
  void answers(std::initializer_list<std::string_view> lines) {
    script.add(screen, unnamed(lines));
  }
  void answers(const std::vector<std::string_view>& lines) { script.add(screen, unnamed(lines)); }
  // Runs `steps` and notes how they ended.
  program_end run_steps(const std::function<void()>& steps);
  int cursor_row() const { return screen.shown().cursor_row(); }
  int cursor_column() const { return screen.shown().cursor_column(); }
};

}  // namespace morvane::testing
