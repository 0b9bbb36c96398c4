// MVGUIDE: the on-line user guide; after its pages, a menu to read them again, go on to either
// estimator, or end the suite.
#pragma once

#include "console.h"
#include "files.h"

namespace morvane::guide {

void run_guide(console& screen, files& disk);

}  // namespace morvane::guide
