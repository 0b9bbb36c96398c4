#include "signal_dispositions.h"

#include <algorithm>
#include <iterator>

namespace morvane {

namespace {

// SIGPIPE and SIGXFSZ are absent: ignored, so that a write to a closed pipe or past the file size
// limit fails with EPIPE or EFBIG, which the suite reports.
constexpr int named_ending_signals[] = {
    SIGHUP,    SIGINT,  SIGQUIT, SIGILL,  SIGTRAP, SIGABRT,   SIGBUS,  SIGFPE, SIGUSR1,
    SIGSEGV,   SIGUSR2, SIGALRM, SIGTERM, SIGXCPU, SIGVTALRM, SIGPROF, SIGSYS,
#ifdef SIGPOLL
    SIGPOLL,
#endif
#ifdef SIGPWR
    SIGPWR,
#endif
#ifdef SIGSTKFLT
    SIGSTKFLT,
#endif
};

constexpr int ignored_signals[] = {SIGPIPE, SIGXFSZ};
// SIGCHLD ignored would reap the printer command before its status is read; SIGTTOU and SIGTTIN
// ignored would let a program in the background take the shell's terminal.
constexpr int defaulted_signals[] = {SIGCHLD, SIGTTOU, SIGTTIN};

void set_action(int signal_number, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  sigaction(signal_number, &action, nullptr);
}

}  // namespace

sigset_t ending_signals() {
  sigset_t signals;
  sigemptyset(&signals);
  for (int signal_number : named_ending_signals) sigaddset(&signals, signal_number);
#ifdef SIGRTMIN
  for (int signal_number = SIGRTMIN; signal_number <= SIGRTMAX; ++signal_number) {
    sigaddset(&signals, signal_number);
  }
#endif
  return signals;
}

sigset_t held_signals() {
  sigset_t signals = ending_signals();
  for (int signal_number : {SIGTSTP, SIGCONT, SIGWINCH}) sigaddset(&signals, signal_number);
  return signals;
}

bool is_refaulting(int signal_number) {
  return std::find(std::begin(refaulting_signals), std::end(refaulting_signals), signal_number) !=
         std::end(refaulting_signals);
}

void settle_signals() {
  for (int signal_number : ignored_signals) set_action(signal_number, SIG_IGN);
  for (int signal_number : defaulted_signals) set_action(signal_number, SIG_DFL);
  sigset_t let_in;
  sigfillset(&let_in);
  const sigset_t held = held_signals();
  for (int signal_number = 1; signal_number < NSIG; ++signal_number) {
    if (sigismember(&held, signal_number) == 1) sigdelset(&let_in, signal_number);
  }
  sigprocmask(SIG_UNBLOCK, &let_in, nullptr);
}

}  // namespace morvane
