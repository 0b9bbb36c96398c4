// The printer command running now, kept as plain data so that a signal handler ending the
// program can end it too: the command runs in a process group of its own, which the terminal's
// signals never reach.
#pragma once

#include <sys/types.h>

namespace morvane {

// Notes a command just started as the leader of its own process group; one runs at a time.
void note_started_command(pid_t command);
// Forgets the command once it has been reaped.
void forget_started_command();
// How many times a command was noted or forgotten: a command may write on the terminal, so the
// screen shown is not known to be what was painted once this changed.
unsigned long started_or_ended_commands();

// Ends the process group that `command` leads: SIGTERM, then SIGKILL to whatever is left of it
// once the command has gone or a short grace has passed; reaps the command. Safe in a signal
// handler.
void end_command_group(pid_t command);
// Ends the noted command, if one runs; for the handler of a signal that ends the program.
void end_started_command();
// Stops and continues the noted command's process group with the program, which the terminal's
// stop and continue never reach; for the handlers of those signals.
void stop_started_command();
void continue_started_command();

}  // namespace morvane
