// The double-line frame of the suite: the startup program draws it once for the programs it leads
// to, and a program started alone draws it for itself.
#pragma once

#include "console.h"

namespace morvane {

void draw_frame(console& screen);

// The screen as the startup program leaves it to the next program: cleared, the frame drawn.
void show_framed_screen(console& screen);
// At a program's start: the framed screen on a screen of the suite's own (the alternate screen),
// unless the program that handed over left its own.
void show_framed_screen_unless_handed(console& screen);

}  // namespace morvane
