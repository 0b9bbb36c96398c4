// What each signal does to the suite, whatever the parent left: the one table of the signals
// whose default action ends the process (caught while the suite keeps the terminal, so that it is
// put back first), the signals ignored so that a write fails with an error instead, and the
// signals held back across a hand-over until the next program's handlers are in place.
#pragma once

#include <signal.h>

namespace morvane {

// Every signal that ends the process by default and can be caught, but those the suite ignores.
sigset_t ending_signals();

// The signals held back across a hand-over's exec: the ending ones, and those that stop,
// continue or resize, whose handlers must act on the next program's state.
sigset_t held_signals();

// The signals a faulting instruction raises, again when it runs once more.
inline constexpr int refaulting_signals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL};

// Whether the kernel raises the signal again when the faulting instruction runs once more, so
// that its handler may return and leave the fault to the action that was there before.
bool is_refaulting(int signal_number);

// At the start, before anything else: SIGPIPE and SIGXFSZ ignored, the signals of children and
// of a job in the background at their defaults, and every signal let in but the held ones, which
// the terminal lets in once its handlers are in place.
void settle_signals();

}  // namespace morvane
