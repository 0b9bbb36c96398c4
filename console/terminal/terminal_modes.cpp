#include "terminal_modes.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <utility>

#include "started_commands.h"

namespace morvane {

namespace {

constexpr std::string_view leave_alternate = "\x1b[?1049l";

termios modes_found{};
volatile sig_atomic_t modes_saved = 0;
volatile sig_atomic_t on_alternate_screen = 0;
int resize_pipe[2] = {-1, -1};

constexpr int ending_signal_numbers[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

sigset_t ending_signals() {
  sigset_t signals;
  sigemptyset(&signals);
  for (int signal_number : ending_signal_numbers) sigaddset(&signals, signal_number);
  return signals;
}

void end_on_signal(int signal_number) {
  if (on_alternate_screen) write_whole(STDOUT_FILENO, leave_alternate);
  if (modes_saved) tcsetattr(STDIN_FILENO, TCSANOW, &modes_found);
  // The printer command has a process group of its own, which no signal of the terminal reaches.
  end_started_command();
  std::signal(signal_number, SIG_DFL);
  std::raise(signal_number);
}

void note_resize(int) {
  const int saved_errno = errno;
  const char byte = 'r';
  [[maybe_unused]] const ssize_t written = ::write(resize_pipe[1], &byte, 1);
  errno = saved_errno;
}

void install_signals() {
  if (resize_pipe[0] < 0 && ::pipe(resize_pipe) == 0) {
    for (int end : resize_pipe) {
      fcntl(end, F_SETFL, fcntl(end, F_GETFL) | O_NONBLOCK);
      fcntl(end, F_SETFD, FD_CLOEXEC);
    }
  }
  struct sigaction action {};
  // A second ending signal waits for the first's handler, which may be ending the printer
  // command.
  action.sa_mask = ending_signals();
  action.sa_handler = end_on_signal;
  for (int signal_number : ending_signal_numbers) {
    sigaction(signal_number, &action, nullptr);
  }
  // An exception nothing catches ends the program by abort, which runs no destructor.
  sigaction(SIGABRT, &action, nullptr);
  sigemptyset(&action.sa_mask);
  action.sa_handler = note_resize;
  action.sa_flags = SA_RESTART;
  sigaction(SIGWINCH, &action, nullptr);
  std::signal(SIGPIPE, SIG_IGN);
}

termios raw_modes(termios modes) {
  modes.c_iflag &= ~static_cast<tcflag_t>(IXON | ICRNL | INLCR | IGNCR | BRKINT | ISTRIP | INPCK);
  modes.c_oflag &= ~static_cast<tcflag_t>(OPOST);
  modes.c_lflag &= ~static_cast<tcflag_t>(ECHO | ICANON | IEXTEN);
  modes.c_cflag |= CS8;
  modes.c_cc[VMIN] = 1;
  modes.c_cc[VTIME] = 0;
  // Ctrl-C still ends the program (and puts the terminal back), even on a terminal found raw;
  // Ctrl-Z is not offered, since a suspended full-screen program would leave the shell on a raw
  // terminal.
  modes.c_lflag |= ISIG;
  modes.c_cc[VSUSP] = _POSIX_VDISABLE;
  return modes;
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
  modes_saved = 1;
  install_signals();
  const termios raw_now = raw_modes(found);
  tcsetattr(STDIN_FILENO, TCSANOW, &raw_now);
  const sigset_t signals = ending_signals();
  sigprocmask(SIG_UNBLOCK, &signals, nullptr);
}

termios modes_to_give_back() {
  return fit_to_give_back(modes_found) ? modes_found : cooked_modes(modes_found);
}

void give_back_modes() {
  const termios given = modes_to_give_back();
  tcsetattr(STDIN_FILENO, TCSANOW, &given);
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

int resize_descriptor() {
  return resize_pipe[0];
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
  const sigset_t signals = ending_signals();
  sigprocmask(SIG_BLOCK, &signals, &before_);
}

ending_signals_blocked::~ending_signals_blocked() {
  sigprocmask(SIG_SETMASK, &before_, nullptr);
}

}  // namespace morvane
