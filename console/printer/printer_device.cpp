// A path printer holds its descriptor (opened at the first line, without blocking) and the line
// a device took only part of. A command printer holds the running command, started at a
// report's first line, and the report's text until its form feed; the report then goes to the
// command's input as one job. Every wait on a device, a pipe or a command is bounded by the
// setting's patience, and a retry goes on from where the failed attempt stopped. A report holds
// a path under an advisory lock from its first line to its form feed, so that two programs
// printing there at once never mix their lines.
#include "printer_device.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <string_view>
#include <vector>

#include "errors.h"
#include "open_to_append.h"
#include "os_errors.h"
#include "posix_io.h"
#include "process_variables.h"
#include "started_commands.h"

namespace morvane {

namespace {

constexpr char form_feed = '\f';

enum class exit_wait { exited_well, failed, still_running, gone_unseen };

// Waits up to `patience` for the command to exit; a poll every 10 ms is cheap beside a printer.
// Under a parent that ignores SIGCHLD the system reaps the command itself, and its exit is never
// seen: it is gone, how well cannot be learned.
exit_wait wait_for_exit(pid_t command, std::chrono::milliseconds patience) {
  const auto give_up = std::chrono::steady_clock::now() + patience;
  for (;;) {
    int status = 0;
    const pid_t ended = ::waitpid(command, &status, WNOHANG);
    if (ended == command) {
      return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? exit_wait::exited_well
                                                           : exit_wait::failed;
    }
    if (ended < 0 && errno == ECHILD) return exit_wait::gone_unseen;
    if (ended < 0 && errno != EINTR) return exit_wait::failed;
    if (std::chrono::steady_clock::now() >= give_up) return exit_wait::still_running;
    const timespec pause{0, 10'000'000};
    ::nanosleep(&pause, nullptr);
  }
}

// The program's variables as a printer command gets them: none of the suite's own but the
// printer's two settings, so that no hand-over or test hook of the suite reaches the command.
std::vector<char*> command_variables() {
  std::vector<char*> kept;
  for (char* const* variable = process_variables(); *variable != nullptr; ++variable) {
    const std::string_view setting(*variable);
    if (!setting.starts_with("MORVANE_") || setting.starts_with("MORVANE_PRINTER=") ||
        setting.starts_with("MORVANE_PRINTER_WAIT=")) {
      kept.push_back(*variable);
    }
  }
  kept.push_back(nullptr);
  return kept;
}

// The conditions of opening a printer path that mean there is no printer there at all; a path
// too long for the system, a loop of links, or a program being run (ETXTBSY) can name none.
bool means_no_printer(int os_error) {
  return os_error == ENOENT || os_error == ENOTDIR || os_error == EISDIR || os_error == ENXIO ||
         os_error == ENODEV || os_error == ELOOP || os_error == ENAMETOOLONG || os_error == ETXTBSY;
}

}  // namespace

printer_device::printer_device(const printer_setting& setting,
                               const std::filesystem::path& directory)
    : how_(setting), path_(setting.path) {
  if (!is_command() && path_.is_relative()) path_ = directory / path_;
}

printer_device::~printer_device() {
  end_command();
  if (descriptor_ >= 0) ::close(descriptor_);
}

bool printer_device::has_work() const {
  return descriptor_ >= 0 || !line.empty() || !report_.empty() || command_ >= 0;
}

void printer_device::fail(int code) const {
  throw file_failure(code, how_.configured);
}

void printer_device::send(const std::string& text) {
  if (!is_command()) {
    send_to_path(text);
    return;
  }
  if (command_ < 0 && report_.empty()) start_command();
  if (text.find(form_feed) == std::string::npos) {
    report_ += text;
    return;
  }
  deliver(report_ + text);
}

void printer_device::deliver(const std::string& whole) {
  // A retry finds the job as the failed attempt left it; any other report starts a new job.
  if (whole != job_) {
    if (report_sent_ > 0) end_command();
    job_ = whole;
    report_sent_ = 0;
  }
  finish_job();
  report_.clear();
}

void printer_device::open_path() {
  const bool under_dev = path_.lexically_normal().string().starts_with("/dev/");
  struct stat found {};
  const bool exists = ::stat(path_.c_str(), &found) == 0;
  // Without blocking: a FIFO nobody reads, or a device that does not answer, must not hang. Away
  // from /dev/ the folder may be shared with other users, whose links and files are refused.
  const append_opening opening =
      open_to_append(path_, under_dev ? append_target::device : append_target::file);
  // Write protected, a case every printing trap lists: a planted printer file never ends the program.
  if (opening.link_in_place || opening.foreign_file) fail(error_code::permission_denied);
  if (opening.descriptor < 0) {
    const int failure = opening.os_error;
    if (failure == ENXIO && exists && S_ISFIFO(found.st_mode)) fail(error_code::device_timeout);
    if (means_no_printer(failure)) fail(error_code::device_unavailable);
    const bool device = under_dev || (exists && !S_ISREG(found.st_mode));
    fail(device ? printer_error_code(failure) : disk_error_code(failure));
  }
  struct stat opened_as {};
  ::fstat(opening.descriptor, &opened_as);
  descriptor_ = opening.descriptor;
  regular_ = S_ISREG(opened_as.st_mode);
}

void printer_device::lock_report() {
  // Lines go out one by one, each with its own failure and retry, so the report holds the path
  // as a whole instead of being sent in one piece.
  const auto give_up = std::chrono::steady_clock::now() + how_.patience;
  while (::flock(descriptor_, LOCK_EX | LOCK_NB) != 0) {
    // A device or file system that cannot lock is printed on as it is.
    if (errno != EWOULDBLOCK && errno != EINTR) return;
    if (std::chrono::steady_clock::now() >= give_up) fail(error_code::device_timeout);
    const timespec pause{0, 10'000'000};
    ::nanosleep(&pause, nullptr);
  }
  report_locked_ = true;
}

void printer_device::unlock_report() {
  if (report_locked_) ::flock(descriptor_, LOCK_UN);
  report_locked_ = false;
}

void printer_device::close_path() {
  if (descriptor_ >= 0) ::close(descriptor_);
  descriptor_ = -1;
  report_locked_ = false;
}

void printer_device::send_to_path(const std::string& text) {
  if (descriptor_ < 0) open_path();
  if (!report_locked_) lock_report();
  const bool report_ends = text.find(form_feed) != std::string::npos;
  if (regular_) {
    if (const int failure = append_whole(descriptor_, text)) fail(disk_error_code(failure));
    if (report_ends) unlock_report();
    return;
  }
  // A device cannot take back what it has printed: a retry of the same line goes on from
  // where the failed attempt stopped.
  std::size_t sent = unfinished_ == text ? unfinished_sent_ : 0;
  const int failure = write_all_within(descriptor_, text, sent, how_.patience);
  if (failure != 0) {
    unfinished_ = text;
    unfinished_sent_ = sent;
    fail(printer_error_code(failure));
  }
  unfinished_.clear();
  unfinished_sent_ = 0;
  if (report_ends) unlock_report();
}

void printer_device::start_command() {
  if (how_.command.empty()) fail(error_code::device_unavailable);
  int input[2];
  if (::pipe(input) != 0) fail(printer_error_code(errno));
  set_close_on_exec(input[0]);
  set_close_on_exec(input[1]);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  // Its own process group, so that ending an abandoned job ends whatever the command started;
  // signals the program ignores or holds back are the command's own again.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setflags(&attributes,
                           POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  posix_spawnattr_setpgroup(&attributes, 0);
  sigset_t signals;
  sigemptyset(&signals);
  posix_spawnattr_setsigmask(&attributes, &signals);
  for (int signal_number : {SIGPIPE, SIGINT, SIGQUIT, SIGHUP, SIGTERM}) {
    sigaddset(&signals, signal_number);
  }
  posix_spawnattr_setsigdefault(&attributes, &signals);

  std::vector<char*> arguments;
  for (const std::string& word : how_.command) arguments.push_back(const_cast<char*>(word.c_str()));
  arguments.push_back(nullptr);
  std::vector<char*> variables = command_variables();
  pid_t started = -1;
  const int failure = ::posix_spawnp(&started, arguments[0], &actions, &attributes,
                                     arguments.data(), variables.data());
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  ::close(input[0]);
  if (failure != 0) {
    ::close(input[1]);
    fail(error_code::device_unavailable);
  }
  set_non_blocking(input[1]);
  note_started_command(started);
  command_ = started;
  command_input_ = input[1];
}

void printer_device::finish_job() {
  if (command_ < 0) start_command();
  if (command_input_ >= 0) {
    const int failure = write_all_within(command_input_, job_, report_sent_, how_.patience);
    if (failure == EPIPE) {
      // The command went before it read the job; a retry runs it again with the whole job.
      end_command();
      report_sent_ = 0;
      fail(error_code::device_timeout);
    }
    if (failure != 0) fail(printer_error_code(failure));
    ::close(command_input_);
    command_input_ = -1;
  }
  switch (wait_for_exit(command_, how_.patience)) {
    case exit_wait::still_running:
      fail(error_code::device_timeout);
    case exit_wait::failed:
      forget_started_command();
      command_ = -1;
      report_sent_ = 0;
      fail(error_code::device_timeout);
    case exit_wait::gone_unseen:
      // It took the whole job and went: sending the job again would print it twice.
    case exit_wait::exited_well:
      break;
  }
  forget_started_command();
  command_ = -1;
  job_.clear();
  report_sent_ = 0;
}

void printer_device::end_command() {
  if (command_input_ >= 0) ::close(command_input_);
  command_input_ = -1;
  if (command_ < 0) return;
  end_command_group(command_);
  forget_started_command();
  command_ = -1;
}

void printer_device::close(bool program_ends) {
  if (!line.empty()) {
    send(line);
    line.clear();
  }
  if (is_command()) {
    if (!program_ends) return;
    if (report_.empty()) {
      // Nothing to print: the command started for a report that never came is let go.
      end_command();
    } else {
      deliver(report_);
    }
    return;
  }
  close_path();
}

void printer_device::discard_report() {
  line.clear();
  unfinished_.clear();
  unfinished_sent_ = 0;
  report_.clear();
  job_.clear();
  report_sent_ = 0;
  end_command();
  close_path();
}

}  // namespace morvane
