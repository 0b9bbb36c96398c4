// Turns the screen model into the bytes that make a VT100/ANSI terminal show it.
#pragma once

#include <string>

#include "glyphs.h"
#include "screen.h"

namespace morvane {

// The bytes that change a terminal showing `shown` into one showing `wanted`: only the cells
// that differ are written, the cursor is moved only where the next changed cell is not next to
// it, and the cursor ends where `wanted` has it.
std::string render_changes(const screen& shown, const screen& wanted, charset set);

// The bytes that clear the terminal and paint all of `wanted`: the repair after a resize or
// Ctrl-L, and the first paint when nothing is known of what the terminal shows.
std::string render_full(const screen& wanted, charset set);

}  // namespace morvane
