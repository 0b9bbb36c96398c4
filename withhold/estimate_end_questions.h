// The two questions that end each estimate, after the accumulate question: whether to print it,
// and whether to go on to other wages.
#pragma once

#include "console.h"

namespace morvane::withhold {

// Any answer but a no answer prints.
bool ask_to_print(console& screen);
// Only a yes answer goes on.
bool ask_other_wages(console& screen);

}  // namespace morvane::withhold
