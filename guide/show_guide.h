// The guide itself: its title line, then the five pages one after the other, each followed by a
// wait for Enter, and the panes blanked at the end.
#pragma once

#include "console.h"

namespace morvane::guide {

void show_guide(console& screen);

}  // namespace morvane::guide
