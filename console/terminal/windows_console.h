// The Windows console as the process holds it from the suite's first program to the end of its
// last, across the hand-overs within the process: standard input and output and their modes as
// found, the suite's own screen buffer and the user's cells it covers, what a hand-over leaves for
// the next program, and the control handler that gives it all back on Ctrl-C, Ctrl-Break, closing
// the window, logging off or shutting down.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "console_cells_windows.h"
#include "hand_over.h"
#include "screen.h"

namespace morvane::windows_console {

// Ctrl-C's status, as a POSIX shell shows it after SIGINT; Ctrl-Break's too.
inline constexpr unsigned interrupted_status = 130;

// The console window of the buffer drawn on, in cells.
struct window_size {
  int rows = 0;
  int columns = 0;
};

// What a paint wrote, for the tests' count of what reaches the screen.
struct drawn {
  long cells = 0;
  long writes = 0;
};

// Takes the console unless the process holds it already: keeps the modes found, installs the
// control handler and makes the keys raw. Throws not_a_terminal when standard input or output is
// no console.
void take();
// The console's input (a HANDLE).
void* input();

window_size window();

// Draws the suite on a screen buffer of its own from now on, the user's left as it is.
void take_own_buffer();

// Writes the runs of `wanted`'s cells (over a cleared window when `clear`), then puts the cursor
// where `wanted` has it. Nothing once the console was given back.
drawn draw(const screen& wanted, const std::vector<cell_run>& runs, bool clear);
// Clears the window and shows the lines from its top left, cut at its width.
drawn draw_lines(const std::vector<std::string>& lines);
void beep();

// The user's buffer active again with its cells, the modes as found; nothing when not taken.
void give_back();
// Gives the console back, ends the printer command and ends the process with `status`.
[[noreturn]] void end_suite(unsigned status);

// Keeps `state` for the next program in the process, which takes it once.
void leave_for_next_program(const hand_over_state& state);
std::optional<hand_over_state> take_left_state();

}  // namespace morvane::windows_console
