// The error trap: a failed file or printer step is reported at row 11 and tried again once the
// user has mended the cause, or abandoned on "A" where the program allows it.
#pragma once

#include <functional>
#include <span>
#include <string_view>

#include "console.h"

namespace morvane {

enum class trap_response {
  retry,           // the failed step is tried again after Enter
  retry_or_abort,  // "A" or "a" abandons the work; anything else tries again
  resume,          // no message: the program carries on at a later step of its own
};

struct trap_case {
  int code;
  std::string_view message;  // shown at row 11, column 5
  trap_response response = trap_response::retry;
};

struct error_trap {
  std::span<const trap_case> cases;  // tested in this order
  std::string_view prompt = "Press enter when corrected... ";
};

enum class step_outcome { done, abandoned, resumed };

// Runs one step under the trap until it succeeds or the trap leaves it; a failure the trap does
// not list ends the program with the standard error report.
step_outcome trapped_step(console& screen, const error_trap& trap,
                          const std::function<void()>& step);

}  // namespace morvane
