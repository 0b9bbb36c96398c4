// The printer command running now, kept as plain data so that a signal handler (on Windows the
// console control handler) ending the program can end it too: on POSIX the command runs in a
// process group of its own, which the terminal's signals never reach; on Windows in a job object,
// which the system ends, with all that the command started, on every way out of the program.
#pragma once

#include <cstdint>

namespace morvane {

// A started command as it is ended: the leader of its own process group on POSIX, the job object
// it runs in on Windows (its handle, as a number so that no system header shows here).
using command_group = std::intptr_t;

// Notes a command just started; one runs at a time.
void note_started_command(command_group command);
// Forgets the command once it has been reaped.
void forget_started_command();
// How many times a command was noted or forgotten: a command may write on the terminal, so the
// screen shown is not known to be what was painted once this changed.
unsigned long started_or_ended_commands();

// Ends the command and all it started. POSIX: SIGTERM to the process group, then SIGKILL to
// whatever is left of it once the command has gone or a short grace has passed; reaps the
// command. Windows: the job terminated, and its processes waited for within the grace. Safe in a
// signal handler and in the console control handler.
void end_command_group(command_group command);
// Ends the noted command, if one runs; for the handler of a signal that ends the program.
void end_started_command();
// Stops and continues the noted command's process group with the program, which the terminal's
// stop and continue never reach; for the handlers of those signals. Nothing on Windows, whose
// console stops no program.
void stop_started_command();
void continue_started_command();

}  // namespace morvane
