#include "terminal_modes.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <iterator>
#include <utility>

#include "signal_dispositions.h"
#include "started_commands.h"

namespace morvane {

namespace {

constexpr std::string_view enter_alternate = "\x1b[?1049h";
constexpr std::string_view leave_alternate = "\x1b[?1049l";

termios modes_found{};
// What every way out and every stop gives the shell: the modes found, or cooked ones when those
// are unfit for a shell (a terminal found raw).
termios modes_given_back{};
// From take_terminal until the modes are given back at the end: the suite keeps the terminal.
volatile sig_atomic_t terminal_kept = 0;
// The raw modes (and the alternate screen, when the suite runs on it) are on the terminal now;
// not while the program is stopped.
volatile sig_atomic_t terminal_taken = 0;
volatile sig_atomic_t on_alternate_screen = 0;
// Taken again after a stop: the shell had the terminal, and what it showed is lost.
volatile sig_atomic_t screen_lost = 0;
int repaint_pipe[2] = {-1, -1};

// The actions before the suite's own, of the signals a fault raises again: a sanitizer's report.
// Few signals fault again, so a few places: a table of every signal's would cost the start a page.
struct action_before_fault {
  int signal_number = 0;
  struct sigaction action {};
};
action_before_fault actions_before_faults[std::size(refaulting_signals)];

// The place kept for the signal's action before the suite's; a free one for a signal not kept yet.
action_before_fault* action_before_fault_of(int signal_number) {
  for (action_before_fault& kept : actions_before_faults) {
    if (kept.signal_number == signal_number || kept.signal_number == 0) return &kept;
  }
  return nullptr;
}

termios raw_modes(termios modes) {
  modes.c_iflag &= ~static_cast<tcflag_t>(IXON | ICRNL | INLCR | IGNCR | BRKINT | ISTRIP | INPCK);
  modes.c_oflag &= ~static_cast<tcflag_t>(OPOST);
  modes.c_lflag &= ~static_cast<tcflag_t>(ECHO | ICANON | IEXTEN);
  modes.c_cflag |= CS8;
  modes.c_cc[VMIN] = 1;
  modes.c_cc[VTIME] = 0;
  // Ctrl-C still ends the program (and puts the terminal back), and Ctrl-Z stops it, even on a
  // terminal found raw.
  modes.c_lflag |= ISIG;
  return modes;
}

// The byte that tells the waiting keyboard that what the terminal shows is unknown.
void note_repaint() {
  const int saved_errno = errno;
  const char byte = 'r';
  [[maybe_unused]] const ssize_t written = ::write(repaint_pipe[1], &byte, 1);
  errno = saved_errno;
}

void note_resize(int) {
  note_repaint();
}

void put_terminal_back() {
  if (!terminal_taken) return;
  terminal_taken = 0;
  if (on_alternate_screen) write_whole(STDOUT_FILENO, leave_alternate);
  tcsetattr(STDIN_FILENO, TCSANOW, &modes_given_back);
}

void take_terminal_again() {
  continue_started_command();
  if (!terminal_kept) return;
  // In the background the terminal is the shell's: SIGTTOU, held back until the handler returns,
  // stops the program again until it is brought to the foreground.
  if (const pid_t foreground = tcgetpgrp(STDIN_FILENO);
      foreground >= 0 && foreground != getpgrp()) {
    std::raise(SIGTTOU);
    return;
  }
  terminal_taken = 1;
  const termios raw_now = raw_modes(modes_found);
  tcsetattr(STDIN_FILENO, TCSANOW, &raw_now);
  if (on_alternate_screen) write_whole(STDOUT_FILENO, enter_alternate);
  screen_lost = 1;
  note_repaint();
}

void end_on_signal(int signal_number, siginfo_t* info, void*) {
  put_terminal_back();
  // The printer command has a process group of its own, which no signal of the terminal reaches.
  end_started_command();
  // A fault of the program's own (not a signal sent to it) happens again once this returns, and
  // meets the action that was there before.
  if (is_refaulting(signal_number) && info != nullptr && info->si_code > 0) {
    if (const action_before_fault* kept = action_before_fault_of(signal_number)) {
      sigaction(signal_number, &kept->action, nullptr);
    }
    return;
  }
  std::signal(signal_number, SIG_DFL);
  std::raise(signal_number);
}

// Stops with SIGTSTP's own action; returns once continued.
void stop_here() {
  struct sigaction by_default {};
  by_default.sa_handler = SIG_DFL;
  struct sigaction own {};
  sigaction(SIGTSTP, &by_default, &own);
  sigset_t stop;
  sigemptyset(&stop);
  sigaddset(&stop, SIGTSTP);
  sigset_t before;
  sigprocmask(SIG_UNBLOCK, &stop, &before);
  std::raise(SIGTSTP);
  sigprocmask(SIG_SETMASK, &before, nullptr);
  sigaction(SIGTSTP, &own, nullptr);
}

void stop_on_signal(int) {
  const int saved_errno = errno;
  put_terminal_back();
  stop_started_command();
  stop_here();
  // The kernel drops the stop of a process group no shell could continue: no SIGCONT comes, and
  // the program goes on at once.
  sigset_t pending;
  if (sigpending(&pending) != 0 || sigismember(&pending, SIGCONT) != 1) take_terminal_again();
  errno = saved_errno;
}

// Also after a SIGSTOP, which no handler sees: the shell had the terminal meanwhile.
void continue_on_signal(int) {
  const int saved_errno = errno;
  take_terminal_again();
  errno = saved_errno;
}

void install_handler(int signal_number, const struct sigaction& action) {
  struct sigaction before {};
  sigaction(signal_number, &action, &before);
  // Installed again, the handler would find itself before.
  if (is_refaulting(signal_number) && before.sa_sigaction != action.sa_sigaction) {
    if (action_before_fault* kept = action_before_fault_of(signal_number))
      *kept = {signal_number, before};
  }
}

void install_signals() {
  if (repaint_pipe[0] < 0 && ::pipe(repaint_pipe) == 0) {
    for (int end : repaint_pipe) {
      fcntl(end, F_SETFL, fcntl(end, F_GETFL) | O_NONBLOCK);
      fcntl(end, F_SETFD, FD_CLOEXEC);
    }
  }
  struct sigaction action {};
  // One handler at a time: a second ending signal waits for the first's handler, which may be
  // ending the printer command, and a stop waits for the terminal to be taken again. SIGTTOU held
  // back lets a handler set the modes while the program is in the background.
  action.sa_mask = held_signals();
  sigaddset(&action.sa_mask, SIGTTOU);
  action.sa_flags = SA_SIGINFO;
  action.sa_sigaction = end_on_signal;
  const sigset_t ending = ending_signals();
  for (int signal_number = 1; signal_number < NSIG; ++signal_number) {
    if (sigismember(&ending, signal_number) == 1) install_handler(signal_number, action);
  }
  action.sa_flags = SA_RESTART;
  action.sa_handler = stop_on_signal;
  sigaction(SIGTSTP, &action, nullptr);
  action.sa_handler = continue_on_signal;
  sigaction(SIGCONT, &action, nullptr);
  sigemptyset(&action.sa_mask);
  action.sa_handler = note_resize;
  sigaction(SIGWINCH, &action, nullptr);
}

}  // namespace

std::optional<termios> modes_of_terminal() {
  termios modes{};
  if (tcgetattr(STDIN_FILENO, &modes) != 0) return std::nullopt;
  return modes;
}

bool is_raw(const termios& modes) {
  return (modes.c_lflag & (ECHO | ICANON)) == 0;
}

bool fit_to_give_back(const termios& modes) {
  const auto signals = [&modes](int index) {
    return modes.c_cc[index] != _POSIX_VDISABLE && modes.c_cc[index] != 0;
  };
  constexpr tcflag_t cooked = ISIG | ICANON | ECHO;
  const tcflag_t character_size = modes.c_cflag & CSIZE;
  return (modes.c_lflag & cooked) == cooked && signals(VINTR) && signals(VQUIT) && signals(VSUSP) &&
         (modes.c_cflag & CREAD) != 0 && (character_size == CS7 || character_size == CS8) &&
         cfgetispeed(&modes) != B0 && cfgetospeed(&modes) != B0;
}

void take_terminal(const termios& found) {
  modes_found = found;
  modes_given_back = fit_to_give_back(found) ? found : cooked_modes(found);
  install_signals();
  // Marked first: a signal from here on finds the modes to give back.
  terminal_kept = 1;
  terminal_taken = 1;
  const termios raw_now = raw_modes(found);
  tcsetattr(STDIN_FILENO, TCSANOW, &raw_now);
  const sigset_t signals = held_signals();
  sigprocmask(SIG_UNBLOCK, &signals, nullptr);
}

termios modes_to_give_back() {
  return modes_given_back;
}

void give_back_modes() {
  terminal_kept = 0;
  terminal_taken = 0;
  tcsetattr(STDIN_FILENO, TCSANOW, &modes_given_back);
}

termios cooked_modes(termios modes) {
  modes.c_iflag &= ~static_cast<tcflag_t>(INLCR | IGNCR);
  modes.c_iflag |= ICRNL;
  modes.c_oflag |= OPOST | ONLCR;
  modes.c_lflag |= ISIG | ICANON | ECHO | IEXTEN;
  modes.c_cflag |= CREAD;
  const tcflag_t character_size = modes.c_cflag & CSIZE;
  if (character_size != CS7 && character_size != CS8) {
    modes.c_cflag = (modes.c_cflag & ~static_cast<tcflag_t>(CSIZE)) | CS8;
  }
  if (cfgetispeed(&modes) == B0) cfsetispeed(&modes, B38400);
  if (cfgetospeed(&modes) == B0) cfsetospeed(&modes, B38400);
  constexpr std::pair<int, cc_t> usual_characters[] = {
      {VINTR, 0x03}, {VQUIT, 0x1c}, {VERASE, 0x7f}, {VKILL, 0x15},
      {VEOF, 0x04},  {VSUSP, 0x1a}, {VSTART, 0x11}, {VSTOP, 0x13},
  };
  for (const auto& [index, usual] : usual_characters) {
    cc_t& character = modes.c_cc[index];
    if (character == _POSIX_VDISABLE || character == 0) character = usual;
  }
  return modes;
}

void note_alternate_screen(bool on) {
  on_alternate_screen = on ? 1 : 0;
}

bool take_lost_screen_note() {
  const bool lost = screen_lost != 0;
  screen_lost = 0;
  return lost;
}

int resize_descriptor() {
  return repaint_pipe[0];
}

long write_whole(int descriptor, std::string_view bytes) {
  long calls = 0;
  while (!bytes.empty()) {
    const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
    ++calls;
    if (written >= 0) {
      bytes.remove_prefix(static_cast<std::size_t>(written));
    } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
      pollfd watched{descriptor, POLLOUT, 0};
      if (::poll(&watched, 1, -1) < 0 && errno != EINTR) return calls;
    } else if (errno != EINTR) {
      return calls;
    }
  }
  return calls;
}

ending_signals_blocked::ending_signals_blocked() {
  const sigset_t signals = held_signals();
  sigprocmask(SIG_BLOCK, &signals, &before_);
}

ending_signals_blocked::~ending_signals_blocked() {
  sigprocmask(SIG_SETMASK, &before_, nullptr);
}

}  // namespace morvane
