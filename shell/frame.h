// The double-line frame that the startup program draws once for the whole suite.
#pragma once

#include "console.h"

namespace morvane {

void draw_frame(console& screen);

}  // namespace morvane
