#include "terminal.h"

#include <fcntl.h>
#include <langinfo.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

#include "carried.h"
#include "errors.h"
#include "names.h"
#include "size_notice.h"

namespace morvane {

namespace {

// What a hand-over passes to the next program: the cells the terminal shows, and whether the
// suite runs on the alternate screen.
constexpr const char* screen_variable = "MORVANE_SCREEN";
constexpr const char* alternate_variable = "MORVANE_ALTERNATE_SCREEN";
// Tests set this to a descriptor on which each wait for a key is announced with the number of
// bytes written to the terminal since the last one, so they never have to guess with sleeps,
// and the number of write calls that carried them: "<bytes> <writes>".
constexpr const char* key_wait_variable = "MORVANE_KEYWAIT_FD";
// The bytes and writes a program made after its last announcement, counted on by the next
// program: "<bytes> <writes>".
constexpr const char* unannounced_variable = "MORVANE_KEYWAIT_UNANNOUNCED";
// The terminal's modes as the suite first found them, and the keys typed ahead of a hand-over.
constexpr const char* modes_variable = "MORVANE_TERMINAL_MODES";
constexpr const char* typed_ahead_variable = "MORVANE_TYPED_AHEAD";

constexpr std::string_view enter_alternate = "\x1b[?1049h";
constexpr std::string_view leave_alternate = "\x1b[?1049l";

// The signal handlers can only reach plain data.
termios found_modes{};
volatile sig_atomic_t modes_saved = 0;
volatile sig_atomic_t on_alternate_screen = 0;
int resize_pipe[2] = {-1, -1};

// Returns the number of write calls made.
long write_all(int descriptor, std::string_view bytes) {
  long calls = 0;
  while (!bytes.empty()) {
    const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
    ++calls;
    if (written >= 0) {
      bytes.remove_prefix(static_cast<std::size_t>(written));
    } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
      // Another process made the terminal non-blocking: wait until it takes more.
      pollfd watched{descriptor, POLLOUT, 0};
      if (::poll(&watched, 1, -1) < 0 && errno != EINTR) return calls;
    } else if (errno != EINTR) {
      return calls;
    }
  }
  return calls;
}

// The signals that end the suite. They are blocked across a hand-over and unblocked by the next
// program once its handlers are in place, so that one arriving meanwhile still puts the
// terminal back.
constexpr int ending_signal_numbers[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

sigset_t ending_signals() {
  sigset_t signals;
  sigemptyset(&signals);
  for (int signal_number : ending_signal_numbers) sigaddset(&signals, signal_number);
  return signals;
}

void end_on_signal(int signal_number) {
  if (on_alternate_screen) write_all(STDOUT_FILENO, leave_alternate);
  if (modes_saved) tcsetattr(STDIN_FILENO, TCSANOW, &found_modes);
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
  sigemptyset(&action.sa_mask);
  action.sa_handler = end_on_signal;
  for (int signal_number : ending_signal_numbers) {
    sigaction(signal_number, &action, nullptr);
  }
  action.sa_handler = note_resize;
  action.sa_flags = SA_RESTART;
  sigaction(SIGWINCH, &action, nullptr);
  std::signal(SIGPIPE, SIG_IGN);
}

// Raw modes, as the suite keeps the terminal from its start to its end, hand-overs included.
bool is_raw(const termios& modes) {
  return (modes.c_lflag & (ECHO | ICANON)) == 0;
}

termios raw_modes(termios modes) {
  modes.c_iflag &= ~static_cast<tcflag_t>(IXON | ICRNL | INLCR | IGNCR | BRKINT | ISTRIP | INPCK);
  modes.c_oflag &= ~static_cast<tcflag_t>(OPOST);
  modes.c_lflag &= ~static_cast<tcflag_t>(ECHO | ICANON | IEXTEN);
  modes.c_cflag |= CS8;
  modes.c_cc[VMIN] = 1;
  modes.c_cc[VTIME] = 0;
  // Ctrl-C still ends the program (and puts the terminal back); Ctrl-Z is not offered, since a
  // suspended full-screen program would leave the shell on a raw terminal.
  modes.c_cc[VSUSP] = _POSIX_VDISABLE;
  return modes;
}

charset charset_of_terminal() {
  std::setlocale(LC_CTYPE, "");
  if (std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0) return charset::utf8;
  const char* terminal = std::getenv("TERM");
  if (terminal == nullptr || *terminal == '\0' || std::strcmp(terminal, "dumb") == 0) {
    return charset::ascii;
  }
  return charset::line_drawing;
}

struct terminal_size {
  int rows = screen_rows;
  int columns = screen_columns;
};

terminal_size size_of_terminal() {
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_row == 0 || size.ws_col == 0) {
    return {};
  }
  return {size.ws_row, size.ws_col};
}

bool large_enough(terminal_size size) {
  return size.rows >= screen_rows && size.columns >= screen_columns;
}

// For poll: rounded up, so that waiting that long reaches the time.
int milliseconds_until(std::chrono::steady_clock::time_point time) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
      time - std::chrono::steady_clock::now());
  return static_cast<int>(std::clamp<long long>(left.count() + 1, 0, 1 << 30));
}

// The program of that name beside the running one, its name matched without regard to case.
std::filesystem::path find_program(const std::filesystem::path& folder, std::string_view name) {
  const std::optional<std::string> entry = matching_entry(folder, name);
  return entry ? folder / *entry : std::filesystem::path();
}

}  // namespace

terminal_console::terminal_console(std::filesystem::path program_folder)
    : program_folder_(std::move(program_folder)), charset_(charset_of_terminal()) {
  if (!isatty(STDIN_FILENO)) {
    throw not_a_terminal("standard input is not a terminal");
  }
  if (!isatty(STDOUT_FILENO)) {
    throw not_a_terminal("standard output is not a terminal");
  }
  termios modes_now{};
  if (tcgetattr(STDIN_FILENO, &modes_now) != 0) {
    throw not_a_terminal("the terminal's modes cannot be read");
  }
  // Modes handed over count only while the terminal is still raw: otherwise the variable was
  // left from elsewhere, and the modes found now are the shell's.
  const char* handed_modes = std::getenv(modes_variable);
  const std::optional<termios> original =
      handed_modes != nullptr ? carried_modes(handed_modes, modes_now) : std::nullopt;
  const bool handed_over = original && is_raw(modes_now);
  found_modes = handed_over ? *original : modes_now;
  modes_saved = 1;
  if (const char* typed = std::getenv(typed_ahead_variable); typed != nullptr && handed_over) {
    if (const std::optional<std::vector<key>> keys = carried_keys(typed)) {
      typed_ahead_.assign(keys->begin(), keys->end());
    }
  }
  // Used once: a later hand-over carries its own.
  unsetenv(typed_ahead_variable);
  if (const char* left = std::getenv(screen_variable)) {
    if (const std::optional<screen> handed = screen::parse(left)) {
      screen_ = *handed;
      on_terminal_ = *handed;
      terminal_known_ = true;
    }
  }
  if (const char* alternate = std::getenv(alternate_variable)) {
    alternate_screen_ = std::strcmp(alternate, "1") == 0;
    on_alternate_screen = alternate_screen_ ? 1 : 0;
  }
  if (const char* descriptor = std::getenv(key_wait_variable)) {
    key_wait_fd_ = std::atoi(descriptor);
    if (key_wait_fd_ <= STDERR_FILENO) key_wait_fd_ = -1;
    if (const char* unannounced = std::getenv(unannounced_variable)) {
      char* end = nullptr;
      bytes_since_wait_ = std::strtol(unannounced, &end, 10);
      writes_since_wait_ = std::strtol(end, nullptr, 10);
    }
  }
  install_signals();
  const termios raw_now = raw_modes(found_modes);
  tcsetattr(STDIN_FILENO, TCSANOW, &raw_now);
  const sigset_t signals = ending_signals();
  sigprocmask(SIG_UNBLOCK, &signals, nullptr);
}

terminal_console::~terminal_console() {
  restore();
}

// The switch goes out with the first paint, in the same write.
void terminal_console::take_screen() {
  unwritten_ = enter_alternate;
  alternate_screen_ = true;
  terminal_known_ = false;
}

void terminal_console::write_out(std::string_view bytes) {
  std::string out = std::move(unwritten_);
  unwritten_.clear();
  out += bytes;
  if (out.empty()) return;
  if (alternate_screen_) on_alternate_screen = 1;
  writes_since_wait_ += write_all(STDOUT_FILENO, out);
  bytes_since_wait_ += static_cast<long>(out.size());
}

void terminal_console::present() {
  if (!terminal_known_ || !large_enough(size_of_terminal())) {
    repaint();
  } else {
    write_out(render_changes(on_terminal_, screen_, charset_) + bell_);
    on_terminal_ = screen_;
  }
  bell_.clear();
}

void terminal_console::repaint() {
  if (!large_enough(size_of_terminal())) wait_until_large_enough();
  write_out(render_full(screen_, charset_) + bell_);
  bell_.clear();
  on_terminal_ = screen_;
  terminal_known_ = true;
}

void terminal_console::ring() {
  bell_ += '\a';
}

// Keys typed while the terminal is too small are dropped: they were typed at a message.
void terminal_console::wait_until_large_enough() {
  for (terminal_size size = size_of_terminal(); !large_enough(size); size = size_of_terminal()) {
    std::string message;
    // Asked once: a terminal that refuses, or a user who wants the window small, is not nagged.
    if (!asked_to_grow_) message += grow_request(size.rows, size.columns);
    asked_to_grow_ = true;
    message += "\x1b[0m\x1b[H\x1b[2J";
    int row = 1;
    for (const std::string& line : size_notice(size.rows, size.columns)) {
      message += "\x1b[" + std::to_string(row++) + ";1H" + line;
    }
    write_out(message);
    announce_key_wait();
    read_keyboard(-1);
    while (decoder_.take(std::chrono::steady_clock::now())) {
    }
  }
  resized_ = false;
}

// Waits up to the timeout (-1: without end) for input or a resize; bytes read go to the
// decoder. The end of input ends the program.
void terminal_console::read_keyboard(int timeout_milliseconds) {
  const auto give_up =
      std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_milliseconds);
  for (int wait = timeout_milliseconds;;
       wait = timeout_milliseconds < 0 ? -1 : milliseconds_until(give_up)) {
    pollfd watched[2] = {{STDIN_FILENO, POLLIN, 0}, {resize_pipe[0], POLLIN, 0}};
    const int ready = ::poll(watched, resize_pipe[0] >= 0 ? 2 : 1, wait);
    // A resize that interrupts the wait is on the pipe by now: polled again, it counts as one.
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) return;
    if (watched[1].revents & POLLIN) {
      char drained[32];
      while (::read(resize_pipe[0], drained, sizeof drained) > 0) {
      }
      resized_ = true;
    }
    if (!(watched[0].revents & (POLLIN | POLLHUP | POLLERR))) return;
    char bytes[256];
    const ssize_t count = ::read(STDIN_FILENO, bytes, sizeof bytes);
    if (count > 0) {
      decoder_.feed(std::string_view(bytes, static_cast<std::size_t>(count)),
                    std::chrono::steady_clock::now());
      return;
    }
    if (count == 0 || (errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK)) {
      standard_error_report(error_code::end_of_keyboard, "keyboard");
    }
    // Nothing after all on a non-blocking terminal (another reader was quicker): wait again.
    if (resized_ || timeout_milliseconds == 0) return;
  }
}

void terminal_console::announce_key_wait() {
  if (key_wait_fd_ < 0) return;
  write_all(key_wait_fd_,
            std::to_string(bytes_since_wait_) + ' ' + std::to_string(writes_since_wait_) + '\n');
  bytes_since_wait_ = 0;
  writes_since_wait_ = 0;
}

// A key decoded already, or complete in what the keyboard holds without waiting; nothing while
// a resize waits to be painted.
std::optional<key> terminal_console::key_at_hand() {
  bool read = false;
  while (!resized_) {
    if (const std::optional<key> pressed = take_key()) {
      if (pressed->kind != key_kind::redraw) return pressed;
    } else if (read) {
      return std::nullopt;
    } else {
      read_keyboard(0);
      read = true;
    }
  }
  return std::nullopt;
}

// Keys already waiting are taken before the screen is presented, so that a paste or answers
// typed ahead are drawn in one write once they are all handled.
std::optional<key> terminal_console::next_key(bool wait) {
  if (const std::optional<key> pressed = key_at_hand()) return pressed;
  present();
  if (!wait) {
    read_keyboard(0);
    const std::optional<key> pressed = take_key();
    return pressed && pressed->kind != key_kind::redraw ? pressed : std::nullopt;
  }
  bool announced = false;
  for (;;) {
    if (const std::optional<key> pressed = take_key()) {
      if (pressed->kind != key_kind::redraw) return pressed;
      announced = false;
      continue;
    }
    int timeout = -1;
    if (const auto deadline = decoder_.deadline()) {
      timeout = milliseconds_until(*deadline);
    } else if (!announced) {
      // Keys typed already are no wait: a test typing ahead must not be told of one.
      read_keyboard(0);
      if (decoder_.deadline() || resized_) continue;
      announce_key_wait();
      announced = true;
    }
    read_keyboard(timeout);
  }
}

// The next decoded key; a resize or Ctrl-L repaints the screen first.
std::optional<key> terminal_console::take_key() {
  if (resized_) {
    resized_ = false;
    repaint();
    return key{key_kind::redraw};
  }
  std::optional<key> pressed;
  if (!typed_ahead_.empty()) {
    pressed = typed_ahead_.front();
    typed_ahead_.pop_front();
  } else {
    pressed = decoder_.take(std::chrono::steady_clock::now());
  }
  if (pressed && pressed->kind == key_kind::redraw) repaint();
  return pressed;
}

// The keys read but not used: typed ahead for the next program. A key still arriving is waited
// for, as this program would have.
std::vector<key> terminal_console::keys_typed_ahead() {
  std::vector<key> typed(typed_ahead_.begin(), typed_ahead_.end());
  for (;;) {
    while (const std::optional<key> pressed = decoder_.take(std::chrono::steady_clock::now())) {
      typed.push_back(*pressed);
    }
    const auto deadline = decoder_.deadline();
    if (!deadline) return typed;
    read_keyboard(milliseconds_until(*deadline));
  }
}

void terminal_console::restore() {
  if (restored_) return;
  restored_ = true;
  // The last changes and the way back to the normal screen, in one write.
  std::string last;
  if (large_enough(size_of_terminal()) && terminal_known_) {
    last = render_changes(on_terminal_, screen_, charset_) + bell_;
  }
  if (alternate_screen_) last += leave_alternate;
  write_out(last);
  on_alternate_screen = 0;
  tcsetattr(STDIN_FILENO, TCSANOW, &found_modes);
}

void terminal_console::hand_over(const std::string& program) {
  const std::filesystem::path path = find_program(program_folder_, program);
  if (path.empty()) standard_error_report(error_code::program_not_started, program);
  present();
  const std::vector<key> typed = keys_typed_ahead();
  setenv(screen_variable, screen_.serialize().c_str(), 1);
  setenv(alternate_variable, alternate_screen_ ? "1" : "0", 1);
  setenv(modes_variable, carried_modes_text(found_modes).c_str(), 1);
  if (!typed.empty()) setenv(typed_ahead_variable, carried_keys_text(typed).c_str(), 1);
  if (key_wait_fd_ >= 0) {
    const std::string unannounced =
        std::to_string(bytes_since_wait_) + ' ' + std::to_string(writes_since_wait_);
    setenv(unannounced_variable, unannounced.c_str(), 1);
  }
  // The terminal stays raw: keys typed while the next program starts wait for it unechoed.
  const sigset_t signals = ending_signals();
  sigset_t signals_before;
  sigprocmask(SIG_BLOCK, &signals, &signals_before);
  // Started by its full path, so that it finds its folder the same way on every system.
  const std::string name = path.string();
  char* const arguments[] = {const_cast<char*>(name.c_str()), nullptr};
  ::execv(path.c_str(), arguments);
  sigprocmask(SIG_SETMASK, &signals_before, nullptr);
  standard_error_report(error_code::program_not_started, path.string());
}

}  // namespace morvane
