/*
 * Runs a program on a pseudo-terminal and keeps an emulated screen of its output, so that a test
 * can type keys, wait and look at cells. The constructor opens the terminal and the announcement
 * pipe, draws the shell's lines and forks; for a shell job a leader process stands between the
 * test and the program. Bytes read from the master go through take_from_program into received_ and
 * the libvterm screen. A test alternates send with a wait, which reads the terminal up to the
 * announced byte count before the screen is looked at. wait_for_exit reads the rest and reaps the
 * child.
 */
#include "pty_session.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vterm.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

#include "glyphs.h"

namespace morvane::e2e {

namespace {

// The child puts the write end of the announcement pipe on this number, the first after the
// standard streams, and the program learns it from MORVANE_KEYWAIT_FD.
constexpr int key_wait_descriptor = 3;

using clock_type = std::chrono::steady_clock;

// Reads errno when called, so it has to follow the failed system call directly, before another
// call can change the value.
[[noreturn]] void fail(const std::string& what) {
  throw std::runtime_error(what + (errno != 0 ? std::string(": ") + std::strerror(errno) : ""));
}

// Never negative, because poll takes a negative timeout as "wait for ever". Once the deadline has
// passed the result is 0, and poll still looks once without waiting.
int milliseconds_left(clock_type::time_point deadline) {
  const auto left =
      std::chrono::duration_cast<std::chrono::milliseconds>(deadline - clock_type::now());
  return static_cast<int>(std::max<long long>(0, left.count()));
}

// Waits until the descriptor is readable; false when the guard runs out first.
bool readable_before(int descriptor, clock_type::time_point deadline) {
  // The time left is worked out anew in each round, so signals that interrupt poll cannot stretch
  // the guard.
  for (;;) {
    pollfd watched{descriptor, POLLIN, 0};
    const int ready = ::poll(&watched, 1, milliseconds_left(deadline));
    // A hangup or an error also counts as ready. The read that follows then reports the end of the
    // stream, so callers must handle a read of 0 or less.
    if (ready > 0) return true;
    if (ready == 0) return false;
    if (errno != EINTR) fail("poll");
  }
}

// A terminal in the modes a login shell leaves it in.
termios cooked_modes() {
  // Starts from all zeros, so each flag not named below is off, whatever terminal the test runner
  // itself has.
  termios modes{};
  modes.c_iflag = ICRNL | IXON | IUTF8;
  modes.c_oflag = OPOST | ONLCR;
  modes.c_cflag = CS8 | CREAD;
  modes.c_lflag = ISIG | ICANON | ECHO | ECHOE | ECHOK | IEXTEN | ECHOCTL | ECHOKE;
  modes.c_cc[VINTR] = 0x03;
  modes.c_cc[VQUIT] = 0x1c;
  modes.c_cc[VERASE] = 0x7f;
  modes.c_cc[VKILL] = 0x15;
  modes.c_cc[VEOF] = 0x04;
  modes.c_cc[VSTART] = 0x11;
  modes.c_cc[VSTOP] = 0x13;
  modes.c_cc[VSUSP] = 0x1a;
  modes.c_cc[VREPRINT] = 0x12;
  modes.c_cc[VWERASE] = 0x17;
  modes.c_cc[VLNEXT] = 0x16;
  modes.c_cc[VMIN] = 1;
  modes.c_cc[VTIME] = 0;
  cfsetispeed(&modes, B38400);
  cfsetospeed(&modes, B38400);
  return modes;
}

// The modes `stty raw -echo` leaves a cooked terminal in.
termios raw_modes(termios modes) {
  // With ICRNL off the Enter key reaches the program as a carriage return (0x0d) and is no longer
  // turned into a newline.
  modes.c_iflag &= ~static_cast<tcflag_t>(IGNBRK | BRKINT | IGNPAR | PARMRK | INPCK | ISTRIP |
                                          INLCR | IGNCR | ICRNL | IXON | IXOFF | IXANY | IMAXBEL);
  modes.c_oflag &= ~static_cast<tcflag_t>(OPOST);
  // Without ISIG, Ctrl-C arrives as the byte 0x03 and raises no SIGINT. Without ICANON each byte
  // can be read at once, with no line end needed.
  modes.c_lflag &= ~static_cast<tcflag_t>(ICANON | ISIG | ECHO);
  modes.c_cc[VMIN] = 1;
  modes.c_cc[VTIME] = 0;
  return modes;
}

void set_close_on_exec(int descriptor) {
  fcntl(descriptor, F_SETFD, fcntl(descriptor, F_GETFD) | FD_CLOEXEC);
}

// The environment the program starts with: only what the suite looks at, and what the
// sanitizers and the shell's home need.
std::vector<std::string> program_environment(const session_options& options) {
  std::vector<std::string> variables{
      "TERM=" + options.terminal_type,
      "LC_ALL=" + options.locale,
      "TZ=UTC",
      "MORVANE_KEYWAIT_FD=" + std::to_string(key_wait_descriptor),
  };
  for (const char* kept : {"HOME", "PATH", "ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"}) {
    // A variable that is not set here is left out, not passed on as an empty one.
    if (const char* value = std::getenv(kept)) variables.push_back(std::string(kept) + "=" + value);
  }
  variables.insert(variables.end(), options.environment.begin(), options.environment.end());
  return variables;
}

// A block of rows moved: a line end on the last row, or a line inserted or deleted.
int note_moved_rows(VTermRect moved_to, VTermRect moved_from, void* user) {
  auto& edges = *static_cast<edge_watch*>(user);
  if (edges.first_breach.empty()) {
    // libvterm counts rows from 0 and its end is exclusive, so start + 1 and end are the first and
    // last row counted from 1. On 24 rows, a scroll by one moves 1..24 to 0..23 and reads "rows 2
    // to 24 moved to rows 1 to 23".
    edges.first_breach = "rows " + std::to_string(moved_from.start_row + 1) + " to " +
                         std::to_string(moved_from.end_row) + " moved to rows " +
                         std::to_string(moved_to.start_row + 1) + " to " +
                         std::to_string(moved_to.end_row) + " (the screen scrolled)";
  }
  // A result of 1 tells libvterm that the move is dealt with. On 0 it would report the moved area
  // again as changed cells.
  return 1;
}

// A change that reaches the last column without starting at the first is a character written
// there (or a part of the row erased), never the clearing of whole rows.
int note_changed_cells(VTermRect changed, void* user) {
  auto& edges = *static_cast<edge_watch*>(user);
  // On 80 columns a character in the last one gives start_col 79 and end_col 80 and is noted; a
  // cleared row starts at 0 and is not. Only the first breach is kept, as later ones often follow
  // from it.
  if (changed.end_col == edges.columns && changed.start_col > 0 && edges.first_breach.empty()) {
    edges.first_breach = "a change at row " + std::to_string(changed.start_row + 1) + ", columns " +
                         std::to_string(changed.start_col + 1) + " to " +
                         std::to_string(changed.end_col) + " (the last column)";
  }
  return 1;
}

// Reads exactly one value from a pipe within the guard time.
template <typename value_type>
value_type read_value(int descriptor, const char* what) {
  // One deadline covers the whole value, however many pieces it comes in. The bytes are copied
  // straight into the object, so value_type must be a plain type such as pid_t or int.
  const auto deadline = clock_type::now() + failure_guard;
  value_type value{};
  auto* bytes = reinterpret_cast<char*>(&value);
  std::size_t got = 0;
  while (got < sizeof value) {
    if (!readable_before(descriptor, deadline)) {
      throw std::runtime_error(std::string(what) + " did not come within the guard time");
    }
    const ssize_t count = ::read(descriptor, bytes + got, sizeof value - got);
    // End of file means that no process holds the write end any more, so the missing bytes cannot
    // come.
    if (count == 0) throw std::runtime_error(std::string(what) + ": the shell has gone");
    if (count < 0 && errno != EINTR) fail(what);
    if (count > 0) got += static_cast<std::size_t>(count);
  }
  return value;
}

// Also called in the forked leader, so it makes system calls only and throws nothing. The values
// are a few bytes long, and a pipe takes such a small write whole, so there is no loop for partial
// writes.
void write_value(int descriptor, const void* value, std::size_t size) {
  while (::write(descriptor, value, size) < 0 && errno == EINTR) {
  }
}

// The session's leader as a shell with job control: starts the program as its foreground job,
// and at each stop takes the terminal back, reports the stop and waits for the order to continue
// the job in the foreground or behind. Ends as the job ended. Only system calls: it runs after a
// fork.
[[noreturn]] void lead_job(const char* program, char* const* arguments, char* const* environment,
                           int reports, int orders) {
  const pid_t job = ::fork();
  if (job == 0) {
    // SIGTTOU held back, as a shell's child takes the terminal from the background.
    sigset_t terminal_output;
    sigemptyset(&terminal_output);
    sigaddset(&terminal_output, SIGTTOU);
    ::sigprocmask(SIG_BLOCK, &terminal_output, nullptr);
    ::setpgid(0, 0);
    ::tcsetpgrp(STDOUT_FILENO, ::getpid());
    ::sigprocmask(SIG_UNBLOCK, &terminal_output, nullptr);
    ::execve(program, arguments, environment);
    ::_exit(127);
  }
  // The job and the leader both call setpgid, because either may run first after the fork.
  // Whichever comes first, the job's group exists before the leader goes on.
  if (job < 0) ::_exit(126);
  ::setpgid(job, job);
  ::close(key_wait_descriptor);
  // The leader is in the background while the job owns the terminal, and SIGTTOU would stop it
  // when it takes the terminal back. The signals are ignored only after the fork, since the job
  // would inherit ignored signals through execve.
  struct sigaction ignored {};
  ignored.sa_handler = SIG_IGN;
  for (int signal_number : {SIGTTOU, SIGTSTP, SIGINT, SIGQUIT}) {
    ::sigaction(signal_number, &ignored, nullptr);
  }
  // The process id has to be the first thing on this pipe: the constructor reads a pid_t, and
  // wait_for_stop reads one int for each stop after that.
  write_value(reports, &job, sizeof job);
  for (;;) {
    int status = 0;
    // WUNTRACED makes waitpid return for a stopped job as well as for an ended one.
    if (::waitpid(job, &status, WUNTRACED) < 0) {
      if (errno == EINTR) continue;
      ::_exit(126);
    }
    if (WIFSTOPPED(status)) {
      ::tcsetpgrp(STDOUT_FILENO, ::getpgrp());
      // Sent after the terminal is taken back, so when the test learns of the stop the leader
      // already owns the terminal, as a shell at its prompt would.
      write_value(reports, &status, sizeof status);
      char order = 0;
      ssize_t got = 0;
      while ((got = ::read(orders, &order, 1)) < 0 && errno == EINTR) {
      }
      // No order can come once the session has closed its end of the pipe, so the leader gives up.
      if (got <= 0) ::_exit(126);
      // The terminal is handed over before SIGCONT, so a job sent to the foreground already owns
      // it when it runs again. An order other than 'f' leaves it with the leader, and the job
      // continues in the background.
      if (order == 'f') ::tcsetpgrp(STDOUT_FILENO, job);
      ::kill(-job, SIGCONT);
      continue;
    }
    if (WIFSIGNALED(status)) {
      // The leader dies by the same signal, so that wait_for_exit sees a signal and not an exit
      // status. The default action must come back first, because SIGINT and SIGQUIT are ignored
      // here.
      struct sigaction by_default {};
      by_default.sa_handler = SIG_DFL;
      ::sigaction(WTERMSIG(status), &by_default, nullptr);
      ::kill(::getpid(), WTERMSIG(status));
    }
    ::_exit(WIFEXITED(status) ? WEXITSTATUS(status) : 126);
  }
}

// The fields go by position: changed cells first, then moved rows. The null entries leave the
// other events unreported.
constexpr VTermScreenCallbacks edge_callbacks{
    note_changed_cells, note_moved_rows, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};

}  // namespace

// An exit code of 3 and 1500 us print as "exit status 3, 1500 us of processor time". With neither
// code nor signal set, "no ending" stands in their place.
std::ostream& operator<<(std::ostream& out, const ending& ended) {
  if (ended.exit_code) out << "exit status " << *ended.exit_code;
  if (ended.signal) out << "signal " << *ended.signal << " (" << strsignal(*ended.signal) << ")";
  if (!ended.exit_code && !ended.signal) out << "no ending";
  return out << ", " << ended.cpu_time.count() << " us of processor time";
}

std::ostream& operator<<(std::ostream& out, const position& at) {
  return out << "row " << at.row << ", column " << at.column;
}

pty_session::pty_session(const session_options& options)
    : modes_at_start_(options.raw_terminal ? raw_modes(cooked_modes()) : cooked_modes()),
      key_wait_file_(options.key_wait_file) {
  winsize size{};
  size.ws_row = static_cast<unsigned short>(options.rows);
  size.ws_col = static_cast<unsigned short>(options.columns);
  int slave = -1;
  if (::openpty(&master_, &slave, nullptr, &modes_at_start_, &size) != 0) fail("openpty");
  // The program must not inherit the master or these first copies of the slave. It keeps only the
  // descriptors made by dup2 below, which does not copy the close-on-exec flag.
  set_close_on_exec(master_);
  set_close_on_exec(slave);
  int announcement_pipe[2];
  if (::pipe2(announcement_pipe, O_CLOEXEC) != 0) fail("pipe2");
  announcements_ = announcement_pipe[0];

  // The emulator gets the same size as the kernel's terminal above; if the two differed, lines
  // would wrap at different columns than the program expects.
  terminal_ = vterm_new(options.rows, options.columns);
  vterm_set_utf8(terminal_, 1);
  screen_ = vterm_obtain_screen(terminal_);
  // Without this libvterm ignores a switch to the alternate screen, and a full-screen program
  // would draw over the shell's lines.
  vterm_screen_enable_altscreen(screen_, 1);
  vterm_screen_reset(screen_, 1);
  for (std::string_view line : shell_lines) {
    // Goes to the emulator through feed alone, so the shell's lines are on the screen but not in
    // received_, which holds the program's own output.
    feed(line);
    feed("\r\n");
  }

  // Everything the child needs is prepared before the fork: after it only system calls follow.
  const std::string program = options.program.string();
  const std::string program_name = options.program.filename().string();
  const std::string directory = options.directory.string();
  const std::vector<std::string> variables = program_environment(options);
  // These pointers lead into the strings of variables, which must stay alive and unchanged until
  // execve. The arguments below depend on program_name and options in the same way.
  std::vector<char*> environment;
  for (const std::string& variable : variables) {
    environment.push_back(const_cast<char*>(variable.c_str()));
  }
  environment.push_back(nullptr);
  std::vector<char*> arguments{const_cast<char*>(program_name.c_str())};
  for (const std::string& argument : options.arguments) {
    arguments.push_back(const_cast<char*>(argument.c_str()));
  }
  arguments.push_back(nullptr);
  // With the keyboard detached only standard input is /dev/null; standard output and error are
  // still the terminal.
  const int keyboard =
      options.keyboard_detached ? ::open("/dev/null", O_RDONLY | O_CLOEXEC) : slave;
  int job_reports[2] = {-1, -1};
  int job_orders[2] = {-1, -1};
  // Reports run from the leader to the test, orders the other way. Close-on-exec keeps both pipes
  // out of the program itself.
  if (options.as_shell_job &&
      (::pipe2(job_reports, O_CLOEXEC) != 0 || ::pipe2(job_orders, O_CLOEXEC) != 0)) {
    fail("pipe2");
  }

  child_ = ::fork();
  if (child_ < 0) fail("fork");
  if (child_ == 0) {
    // The program starts with the signals a shell would give it, whatever the test runner set.
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    struct sigaction by_default {};
    by_default.sa_handler = SIG_DFL;
    for (int signal_number : {SIGINT, SIGQUIT, SIGTERM, SIGHUP, SIGPIPE, SIGWINCH}) {
      ::sigaction(signal_number, &by_default, nullptr);
    }
    ::setsid();
    // Only a session leader without a terminal can take one as its controlling terminal, so setsid
    // has to come first. Without a controlling terminal there would be no job control and no
    // signals from keys.
    if (::ioctl(slave, TIOCSCTTY, 0) != 0) ::_exit(126);
    ::dup2(keyboard, STDIN_FILENO);
    ::dup2(slave, STDOUT_FILENO);
    ::dup2(slave, STDERR_FILENO);
    // If the pipe already sits on this number, dup2 onto itself would do nothing and leave
    // close-on-exec set, and execve would close it. Clearing the flag is then all that is needed.
    if (announcement_pipe[1] == key_wait_descriptor) {
      ::fcntl(key_wait_descriptor, F_SETFD, 0);
    } else {
      ::dup2(announcement_pipe[1], key_wait_descriptor);
    }
    if (::chdir(directory.c_str()) != 0) ::_exit(126);
    // lead_job does not return, so the execve below runs only when the program is started without
    // a leader.
    if (options.as_shell_job) {
      lead_job(program.c_str(), arguments.data(), environment.data(), job_reports[1],
               job_orders[0]);
    }
    ::execve(program.c_str(), arguments.data(), environment.data());
    ::_exit(127);
  }
  // child_ is the process to reap and program_ the one to signal. They differ only for a shell
  // job, where child_ is the leader.
  program_ = child_;
  // The child's ends are closed first, so that read_value meets end of file, not the guard time,
  // if the leader dies before it reports.
  if (options.as_shell_job) {
    ::close(job_reports[1]);
    ::close(job_orders[0]);
    job_reports_ = job_reports[0];
    job_orders_ = job_orders[1];
    program_ = read_value<pid_t>(job_reports_, "the job's process id");
  }
  ::close(slave);
  // The test's own copies of the slave and of the pipe's write end must go. While they are open,
  // the master does not report that the terminal was closed, and the pipe does not reach end of
  // file.
  if (keyboard != slave) ::close(keyboard);
  ::close(announcement_pipe[1]);
}

pty_session::~pty_session() {
  if (child_ > 0 && !exited_) {
    // The job is killed by itself, since SIGKILL to the leader does not pass on to its child. It
    // goes first, while the leader has not yet been killed.
    if (program_ != child_) ::kill(program_, SIGKILL);
    ::kill(child_, SIGKILL);
    ::waitpid(child_, nullptr, 0);
  }
  if (master_ >= 0) ::close(master_);
  if (announcements_ >= 0) ::close(announcements_);
  for (int descriptor : {job_reports_, job_orders_}) {
    if (descriptor >= 0) ::close(descriptor);
  }
  if (terminal_ != nullptr) vterm_free(terminal_);
}

void pty_session::feed(std::string_view bytes) {
  // With nothing to watch for, the bytes go in as one block. Otherwise the screen is compared
  // after each byte, so a text that is drawn and overwritten within a single read is still caught.
  if (watched_.empty()) {
    vterm_input_write(terminal_, bytes.data(), bytes.size());
    return;
  }
  for (const char& byte : bytes) {
    vterm_input_write(terminal_, &byte, 1);
    look_for_watched_texts();
  }
}

void pty_session::take_from_program(std::string_view bytes) {
  received_ += bytes;
  feed(bytes);
}

void pty_session::look_for_watched_texts() {
  for (watched_text& watched : watched_) {
    // Once seen, a text stays seen, even after it has gone from the screen.
    if (watched.seen) continue;
    std::string shown;
    // A cell adds at least one byte, a space when it is empty or off the screen, so the loop ends
    // even past the right edge. A character of several bytes takes one column: "é" adds two bytes
    // and moves on by one.
    int column = watched.column;
    while (shown.size() < watched.text.size()) shown += cell(watched.row, column++);
    watched.seen = shown == watched.text;
  }
}

void pty_session::watch_for(int row, int column, std::string_view text) {
  watched_.push_back({row, column, std::string(text)});
  // The text may already be on the screen, and feed compares only when new bytes come.
  look_for_watched_texts();
}

// A text watched at several places counts as seen if it appeared at one of them. One that was
// never watched gives false.
bool pty_session::was_seen(std::string_view text) const {
  for (const watched_text& watched : watched_) {
    if (watched.text == text && watched.seen) return true;
  }
  return false;
}

// Changes the emulated screen behind the program's back: the bytes are not added to received_, and
// the program is not told.
void pty_session::damage_screen(std::string_view bytes) {
  feed(bytes);
}

// An announcement is "<bytes>" or "<bytes> <writes>"; the writes are kept, the bytes returned.
long pty_session::take_announced_count(const std::string& line) {
  char* end = nullptr;
  const long count = std::strtol(line.c_str(), &end, 10);
  long writes = -1;
  // "120 3" gives 120 bytes and 3 writes; "120" leaves writes at -1, meaning none were announced.
  // In "12x" the parse stops at the x, and the line is refused below.
  if (end != line.c_str() && *end == ' ') writes = std::strtol(end + 1, &end, 10);
  if (line.empty() || *end != '\0' || count < 0 || (writes < 0 && writes != -1)) {
    throw std::runtime_error("malformed key wait announcement: \"" + line + "\"");
  }
  writes_at_last_wait_ = writes;
  return count;
}

std::string pty_session::read_announcement() {
  const auto deadline = clock_type::now() + failure_guard;
  for (;;) {
    // Looked at before polling, because one read may have brought two lines. The second would
    // otherwise wait here while poll waits for bytes that may not come.
    if (const std::size_t end = pending_announcements_.find('\n'); end != std::string::npos) {
      std::string line = pending_announcements_.substr(0, end);
      pending_announcements_.erase(0, end + 1);
      return line;
    }
    if (!readable_before(announcements_, deadline)) {
      throw std::runtime_error("no key wait announced within the guard time; the screen shows:\n" +
                               screen_text());
    }
    char bytes[64];
    const ssize_t count = ::read(announcements_, bytes, sizeof bytes);
    if (count == 0) {
      throw std::runtime_error(
          "the program ended instead of waiting for a key; the screen shows:\n" + screen_text());
    }
    if (count < 0) {
      if (errno == EINTR) continue;
      fail("reading the key wait announcements");
    }
    pending_announcements_.append(bytes, static_cast<std::size_t>(count));
  }
}

void pty_session::read_terminal_exactly(long count) {
  const auto deadline = clock_type::now() + failure_guard;
  char bytes[4096];
  while (count > 0) {
    if (!readable_before(master_, deadline)) {
      throw std::runtime_error(std::to_string(count) +
                               " announced bytes did not arrive within the guard time");
    }
    // Never asks for more than was announced. Bytes beyond the count stay in the terminal, where
    // drain_terminal finds them and they are counted as unannounced.
    const std::size_t wanted = std::min<std::size_t>(sizeof bytes, static_cast<std::size_t>(count));
    const ssize_t got = ::read(master_, bytes, wanted);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {
      throw std::runtime_error("the program closed the terminal with " + std::to_string(count) +
                               " announced bytes still to come; the screen shows:\n" +
                               screen_text());
    }
    take_from_program(std::string_view(bytes, static_cast<std::size_t>(got)));
    count -= got;
  }
}

// Reads what the terminal holds now without waiting. The kernel hands a reader of the master
// every byte the program has written before, so once the program waits this is all of it.
long pty_session::drain_terminal() {
  long total = 0;
  char bytes[4096];
  for (;;) {
    pollfd watched{master_, POLLIN, 0};
    // A timeout of 0 only looks. A hangup with no data left also ends the loop.
    if (::poll(&watched, 1, 0) <= 0 || !(watched.revents & POLLIN)) return total;
    const ssize_t got = ::read(master_, bytes, sizeof bytes);
    if (got <= 0) return total;
    take_from_program(std::string_view(bytes, static_cast<std::size_t>(got)));
    total += got;
  }
}

void pty_session::wait_for_key_wait() {
  if (!key_wait_file_.empty()) {
    if (wait_for_key_wait_in_file(failure_guard)) return;
    throw std::runtime_error("the program ended instead of waiting for a key; the screen shows:\n" +
                             screen_text());
  }
  const long count = take_announced_count(read_announcement());
  // Bytes read at a stop belong to this announcement, and the exchange makes them count once only.
  // With 500 announced and 200 read before, 300 more are read. With 100 announced and 150 read
  // before, nothing is, and 50 count as unannounced.
  const long read_before = std::exchange(read_before_announcement_, 0);
  if (count > read_before) read_terminal_exactly(count - read_before);
  unannounced_bytes_ = std::max(0L, read_before - count) + drain_terminal();
}

bool pty_session::wait_for_key_wait_or_end(std::chrono::milliseconds limit) {
  if (!key_wait_file_.empty()) return wait_for_key_wait_in_file(limit);
  const auto deadline = clock_type::now() + limit;
  // The terminal is read while the announcement is awaited: a program that writes more than the
  // terminal holds before its next key wait would otherwise never get there.
  long read_since_wait = std::exchange(read_before_announcement_, 0);
  bool terminal_open = true;
  char bytes[4096];
  for (;;) {
    if (const std::size_t end = pending_announcements_.find('\n'); end != std::string::npos) {
      const std::string line = pending_announcements_.substr(0, end);
      pending_announcements_.erase(0, end + 1);
      const long count = take_announced_count(line);
      if (count > read_since_wait) read_terminal_exactly(count - read_since_wait);
      unannounced_bytes_ = std::max(0L, read_since_wait - count) + drain_terminal();
      return true;
    }
    // poll skips a negative descriptor. Without that, a closed terminal would report its hangup in
    // each round and the loop would spin until the pipe spoke.
    pollfd watched[2] = {{announcements_, POLLIN, 0}, {terminal_open ? master_ : -1, POLLIN, 0}};
    const int ready = ::poll(watched, 2, milliseconds_left(deadline));
    if (ready < 0 && errno == EINTR) continue;
    if (ready < 0) fail("poll");
    if (ready == 0) {
      throw std::runtime_error("neither a key wait nor the end of the program within " +
                               std::to_string(limit.count()) + " ms; the screen shows:\n" +
                               screen_text());
    }
    if (watched[1].revents & POLLIN) {
      const ssize_t got = ::read(master_, bytes, sizeof bytes);
      if (got > 0) {
        take_from_program(std::string_view(bytes, static_cast<std::size_t>(got)));
        read_since_wait += got;
      }
      // Every holder has closed it: the program is ending, and the pipe says so next.
      if (got <= 0 && !(got < 0 && errno == EINTR)) terminal_open = false;
    } else if (watched[1].revents & (POLLHUP | POLLERR)) {
      terminal_open = false;
    }
    if (watched[0].revents & (POLLIN | POLLHUP)) {
      const ssize_t count = ::read(announcements_, bytes, sizeof bytes);
      // End of file on the pipe with no whole line pending means the program has ended. Output
      // still in the terminal is left for wait_for_exit to read.
      if (count == 0) return false;
      if (count < 0 && errno != EINTR) fail("reading the key wait announcements");
      // A line may come in pieces; it is taken at the top of the loop once its newline is there.
      if (count > 0) pending_announcements_.append(bytes, static_cast<std::size_t>(count));
    }
  }
}

// The file is looked at every few milliseconds while the terminal is read, so that a program
// writing more than the terminal holds still gets to its key wait.
bool pty_session::wait_for_key_wait_in_file(std::chrono::milliseconds limit) {
  const auto deadline = clock_type::now() + limit;
  bool terminal_open = true;
  char bytes[4096];
  for (;;) {
    std::ifstream file(key_wait_file_, std::ios::binary);
    // Opened anew in each round and read from where the last round stopped. A file that does not
    // exist yet fails the seek, and the loop just goes on.
    if (file.seekg(key_wait_file_read_)) {
      const std::string more{std::istreambuf_iterator<char>(file), {}};
      key_wait_file_read_ += static_cast<std::streamoff>(more.size());
      pending_announcements_ += more;
    }
    if (const std::size_t end = pending_announcements_.find('\n'); end != std::string::npos) {
      // The line is checked and its writes kept, but the byte count is not used: the terminal is
      // read until it falls quiet instead, so there is nothing to count as unannounced.
      take_announced_count(pending_announcements_.substr(0, end));
      pending_announcements_.erase(0, end + 1);
      unannounced_bytes_ = 0;
      read_terminal_until_quiet();
      return true;
    }
    // The file was looked at once more after the terminal closed: nothing more will come.
    if (!terminal_open) return false;
    if (clock_type::now() > deadline) {
      throw std::runtime_error("neither a key wait nor the end of the program within " +
                               std::to_string(limit.count()) + " ms; the screen shows:\n" +
                               screen_text());
    }
    pollfd watched{master_, POLLIN, 0};
    // The 5 ms timeout also sets how often the file is looked at when the terminal is silent.
    if (::poll(&watched, 1, 5) <= 0) continue;
    const ssize_t got = (watched.revents & POLLIN) ? ::read(master_, bytes, sizeof bytes) : 0;
    if (got > 0) take_from_program(std::string_view(bytes, static_cast<std::size_t>(got)));
    if (got <= 0 && !(got < 0 && errno == EINTR)) terminal_open = false;
  }
}

// What the console writes for the program reaches the terminal before the program's call
// returns; the pause only guards against a console that writes a little later.
void pty_session::read_terminal_until_quiet() {
  constexpr int quiet_milliseconds = 30;
  char bytes[4096];
  for (;;) {
    pollfd watched{master_, POLLIN, 0};
    // The wait starts again after each read, so it ends only after 30 ms without output, however
    // long the output before that took.
    if (::poll(&watched, 1, quiet_milliseconds) <= 0 || !(watched.revents & POLLIN)) return;
    const ssize_t got = ::read(master_, bytes, sizeof bytes);
    if (got <= 0) return;
    take_from_program(std::string_view(bytes, static_cast<std::size_t>(got)));
  }
}

void pty_session::watch_scrolls_and_last_column() {
  int rows = 0;
  // The width is taken once, here, for note_changed_cells to compare with. libvterm keeps the
  // address of edges_, so the session must not move in memory while the terminal lives. Whatever
  // was drawn before this call is not noted.
  vterm_get_size(terminal_, &rows, &edges_.columns);
  vterm_screen_set_callbacks(screen_, &edge_callbacks, &edges_);
}

void pty_session::send(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(master_, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      fail("writing to the terminal");
    }
    // The terminal may take only part of the bytes, and the next round writes the rest.
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}

void pty_session::resize(int rows, int columns) {
  // The emulator changes first, because TIOCSWINSZ makes the kernel send SIGWINCH and the program
  // may redraw for the new size at once.
  vterm_set_size(terminal_, rows, columns);
  winsize size{};
  size.ws_row = static_cast<unsigned short>(rows);
  size.ws_col = static_cast<unsigned short>(columns);
  if (::ioctl(master_, TIOCSWINSZ, &size) != 0) fail("TIOCSWINSZ");
}

void pty_session::send_signal(int signal_number) {
  // Goes to the program itself; a leader in front of it does not get the signal.
  if (::kill(program_, signal_number) != 0) fail("kill");
}

int pty_session::wait_for_stop() {
  if (job_reports_ < 0) throw std::logic_error("the program does not run as a shell's job");
  const int status = read_value<int>(job_reports_, "the job's stop");
  // It wrote everything before it stopped; what the next key wait announces may hold some of it.
  read_before_announcement_ += drain_terminal();
  if (!WIFSTOPPED(status)) throw std::runtime_error("the shell reported no stop");
  return WSTOPSIG(status);
}

// The leader reads one order after each stop, so this or continue_in_background belongs once after
// each wait_for_stop. A surplus order would stay in the pipe and answer the next stop.
void pty_session::bring_to_foreground() {
  write_value(job_orders_, "f", 1);
}

void pty_session::continue_in_background() {
  write_value(job_orders_, "b", 1);
}

// Closing the master hangs the terminal up, which the kernel reports with SIGHUP. The -1 makes
// wait_for_exit skip the terminal and keeps the destructor from closing the descriptor twice.
void pty_session::hang_up() {
  ::close(master_);
  master_ = -1;
}

ending pty_session::wait_for_exit() {
  const auto deadline = clock_type::now() + failure_guard;
  // The master reads EIO (or end of file) once every holder of the terminal has closed it.
  char bytes[4096];
  // The terminal is read to its end before the wait, since a program with much left to write would
  // block on a full terminal and never exit.
  while (master_ >= 0) {
    if (!readable_before(master_, deadline)) {
      throw std::runtime_error("the program did not close the terminal within the guard time");
    }
    const ssize_t got = ::read(master_, bytes, sizeof bytes);
    if (got > 0) {
      take_from_program(std::string_view(bytes, static_cast<std::size_t>(got)));
      continue;
    }
    if (got < 0 && errno == EINTR) continue;
    break;
  }
  int status = 0;
  rusage usage{};
  for (;;) {
    // WNOHANG with a short sleep keeps the guard time in force, which a blocking wait would not.
    // The usage includes children the process has itself waited for, so a job's time is counted
    // through its leader.
    const pid_t ended = ::wait4(child_, &status, WNOHANG, &usage);
    if (ended == child_) break;
    if (ended < 0 && errno != EINTR) fail("wait4");
    if (clock_type::now() > deadline) {
      throw std::runtime_error("the program did not end within the guard time");
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // From here on the process id may be given to another process, so the destructor must no longer
  // signal it.
  exited_ = true;
  ending result;
  if (WIFEXITED(status)) result.exit_code = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) result.signal = WTERMSIG(status);
  // User and system time together. The microseconds may pass a million without a carry: 700000 and
  // 600000 simply add 1300000 us.
  result.cpu_time = std::chrono::seconds(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                    std::chrono::microseconds(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec);
  return result;
}

// Rows and columns count from 1 here and from 0 in libvterm. An empty cell and one off the screen
// both read as a space, so texts keep their columns.
std::string pty_session::cell(int row, int column) const {
  VTermScreenCell shown{};
  if (!vterm_screen_get_cell(screen_, VTermPos{row - 1, column - 1}, &shown)) return " ";
  if (shown.chars[0] == 0) return " ";
  std::string text;
  // A cell holds a base character and any combining marks after it; a zero ends the list unless
  // the cell is full.
  for (int index = 0; index < VTERM_MAX_CHARS_PER_CELL && shown.chars[index] != 0; ++index) {
    text += utf8_of(shown.chars[index]);
  }
  return text;
}

std::string pty_session::row_text(int row) const {
  int rows = 0;
  int columns = 0;
  vterm_get_size(terminal_, &rows, &columns);
  std::string text;
  // Blank cells at the end of the row are kept, so an expected text must be padded to the full
  // width.
  for (int column = 1; column <= columns; ++column) text += cell(row, column);
  return text;
}

std::string pty_session::screen_text() const {
  int rows = 0;
  int columns = 0;
  vterm_get_size(terminal_, &rows, &columns);
  std::string text;
  for (int row = 1; row <= rows; ++row) text += row_text(row) + "\n";
  return text;
}

position pty_session::cursor() const {
  VTermPos at{};
  vterm_state_get_cursorpos(vterm_obtain_state(terminal_), &at);
  return {at.row + 1, at.col + 1};
}

termios pty_session::modes() const {
  termios now{};
  // On the master the terminal's mode requests act on the slave side, which the program used.
  if (master_ < 0 || ::tcgetattr(master_, &now) != 0) fail("tcgetattr");
  return now;
}

void pty_session::set_modes(const termios& modes) {
  // TCSANOW applies the modes at once, without waiting for output to be read or dropping keys
  // already typed.
  if (master_ < 0 || ::tcsetattr(master_, TCSANOW, &modes) != 0) fail("tcsetattr");
}

// Compared field by field, with the speeds read through their accessors, so that padding bytes in
// the struct cannot make equal modes look different.
bool same_modes(const termios& left, const termios& right) {
  return left.c_iflag == right.c_iflag && left.c_oflag == right.c_oflag &&
         left.c_cflag == right.c_cflag && left.c_lflag == right.c_lflag &&
         std::memcmp(left.c_cc, right.c_cc, sizeof left.c_cc) == 0 &&
         cfgetispeed(&left) == cfgetispeed(&right) && cfgetospeed(&left) == cfgetospeed(&right);
}

std::string describe_modes(const termios& modes) {
  std::ostringstream out;
  out << std::hex << "iflag " << modes.c_iflag << ", oflag " << modes.c_oflag << ", cflag "
      << modes.c_cflag << ", lflag " << modes.c_lflag << ", cc";
  // The cast is needed because cc_t is a character type and would print as a raw control byte.
  // std::hex still holds here, so 0x7f prints as 7f.
  for (cc_t control : modes.c_cc) out << ' ' << static_cast<int>(control);
  return out.str();
}

}  // namespace morvane::e2e
