// The start of MVPRINT: the estimate as MVINCOME left it in the summary file, read from the file
// MVINCOME held open for it, so that another suite saving in the same folder meanwhile changes
// nothing of it.
#pragma once

#include "console.h"
#include "files.h"
#include "print_values.h"

namespace morvane::printsum {

// Reads the 59 values of the summary file and works out the status words and the count of age
// and blindness additions. A missing, short or garbled file ends the program with the standard
// error report naming the file. False when the user abandoned the printing at a failed step.
bool read_summary(console& screen, files& disk, print_values& values);

}  // namespace morvane::printsum
