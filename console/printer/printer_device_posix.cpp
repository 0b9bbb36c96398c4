// The printer's steps on POSIX: a path opened without blocking and locked with flock for a
// report; a command spawned in a process group of its own, its input a non-blocking pipe.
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
#include "printer_device.h"
#include "process_variables.h"

namespace morvane {

namespace {

// The program's variables as a printer command gets them.
std::vector<char*> command_variables() {
  std::vector<char*> kept;
  for (char* const* variable = process_variables(); *variable != nullptr; ++variable) {
    if (passes_to_printer_command(*variable)) kept.push_back(*variable);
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

int descriptor_of(std::intptr_t handle) {
  return static_cast<int>(handle);
}

}  // namespace

void printer_device::open_path() {
  const bool under_dev = path_.lexically_normal().string().starts_with("/dev/");
  struct stat found {};
  const bool exists = ::stat(path_.c_str(), &found) == 0;
  // Without blocking: a FIFO nobody reads, or a device that does not answer, must not hang. Away
  // from /dev/ the folder may be shared with other users, whose links and files are refused.
  const append_opening opening =
      open_to_append(path_, under_dev ? append_target::device : append_target::file);
  // Write protected, a case every printing trap lists: a planted printer file never ends the
  // program.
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
  path_handle_ = opening.descriptor;
  regular_ = S_ISREG(opened_as.st_mode);
}

int printer_device::append_to_file(const std::string& text) {
  const int failure = append_whole(descriptor_of(path_handle_), text);
  return failure == 0 ? 0 : disk_error_code(failure);
}

int printer_device::write_to_device(const std::string& text, std::size_t& sent) {
  const int failure = write_all_within(descriptor_of(path_handle_), text, sent, how_.patience);
  return failure == 0 ? 0 : printer_error_code(failure);
}

void printer_device::lock_report() {
  // Lines go out one by one, each with its own failure and retry, so the report holds the path
  // as a whole instead of being sent in one piece.
  const auto give_up = std::chrono::steady_clock::now() + how_.patience;
  while (::flock(descriptor_of(path_handle_), LOCK_EX | LOCK_NB) != 0) {
    // A device or file system that cannot lock is printed on as it is.
    if (errno != EWOULDBLOCK && errno != EINTR) return;
    if (std::chrono::steady_clock::now() >= give_up) fail(error_code::device_timeout);
    const timespec pause{0, 10'000'000};
    ::nanosleep(&pause, nullptr);
  }
  report_locked_ = true;
}

void printer_device::unlock_report() {
  if (report_locked_) ::flock(descriptor_of(path_handle_), LOCK_UN);
  report_locked_ = false;
}

void printer_device::close_path() {
  if (path_handle_ != no_handle) ::close(descriptor_of(path_handle_));
  path_handle_ = no_handle;
  report_locked_ = false;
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
  command_process_ = started;
  command_input_ = input[1];
}

int printer_device::give_job() {
  const int failure =
      write_all_within(descriptor_of(command_input_), job_, report_sent_, how_.patience);
  if (failure == EPIPE) return command_went;
  if (failure != 0) return printer_error_code(failure);
  ::close(descriptor_of(command_input_));
  command_input_ = no_handle;
  return 0;
}

// A poll every 10 ms is cheap beside a printer. Under a parent that ignores SIGCHLD the system
// reaps the command itself, and its exit is never seen: it is gone, how well cannot be learned.
printer_device::exit_wait printer_device::wait_for_command() {
  const pid_t command = static_cast<pid_t>(command_process_);
  const auto give_up = std::chrono::steady_clock::now() + how_.patience;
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

void printer_device::let_command_go() {
  forget_started_command();
  command_ = no_handle;
  command_process_ = no_handle;
}

void printer_device::end_command() {
  if (command_input_ != no_handle) ::close(descriptor_of(command_input_));
  command_input_ = no_handle;
  if (command_ == no_handle) return;
  end_command_group(command_);
  let_command_go();
}

}  // namespace morvane
