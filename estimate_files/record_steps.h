// The steps of writing or reading a record that passes between programs: one files call each,
// so that a program runs every step under its own error trap and a failed step is tried again
// alone.
#pragma once

#include <functional>
#include <vector>

#include "files.h"

namespace morvane {

// A step refers to the files and the record it was made for: run it while both live.
struct record_step {
  file_step::kind what;  // open, write, read or close
  std::function<void()> run;
};

using record_steps = std::vector<record_step>;

}  // namespace morvane
