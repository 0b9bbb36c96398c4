// Only async-signal-safe calls here: kill, waitpid, clock_gettime and nanosleep.
#include "started_commands.h"

#include <signal.h>
#include <sys/wait.h>
#include <time.h>

#include <cerrno>

namespace morvane {

namespace {

static_assert(sizeof(pid_t) <= sizeof(sig_atomic_t), "a process id fits a sig_atomic_t");

volatile sig_atomic_t running_command = 0;
unsigned long command_changes = 0;

// How long an ended command may take to go before it is killed.
constexpr long ending_grace_ns = 1'000'000'000;
constexpr long poll_ns = 10'000'000;

long elapsed_ns(const timespec& since) {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return (now.tv_sec - since.tv_sec) * 1'000'000'000L + (now.tv_nsec - since.tv_nsec);
}

// Reaps the command if it has gone.
bool reaped_now(pid_t command) {
  const pid_t ended = ::waitpid(command, nullptr, WNOHANG);
  // ECHILD: reaped already, or not this process's child.
  return ended == command || (ended < 0 && errno == ECHILD);
}

}  // namespace

void note_started_command(command_group command) {
  running_command = static_cast<sig_atomic_t>(command);
  ++command_changes;
}

void forget_started_command() {
  running_command = 0;
  ++command_changes;
}

unsigned long started_or_ended_commands() {
  return command_changes;
}

void end_command_group(command_group group) {
  const pid_t command = static_cast<pid_t>(group);
  if (command <= 0) return;
  const int saved_errno = errno;
  ::kill(-command, SIGTERM);
  // A stopped member acts on SIGTERM only once continued.
  ::kill(-command, SIGCONT);
  timespec started{};
  clock_gettime(CLOCK_MONOTONIC, &started);
  bool reaped = reaped_now(command);
  while (!reaped && elapsed_ns(started) < ending_grace_ns) {
    const timespec pause{0, poll_ns};
    ::nanosleep(&pause, nullptr);
    reaped = reaped_now(command);
  }
  // What is left of the group once the command went, or the grace ran out, had its chance.
  // (Whether it is left cannot be asked: a member that ended stays a zombie until its new
  // parent reaps it.)
  ::kill(-command, SIGKILL);
  while (!reaped && ::waitpid(command, nullptr, 0) < 0 && errno == EINTR) {
  }
  errno = saved_errno;
}

void end_started_command() {
  const pid_t command = static_cast<pid_t>(running_command);
  if (command <= 0) return;
  end_command_group(command);
  running_command = 0;
}

void stop_started_command() {
  const pid_t command = static_cast<pid_t>(running_command);
  if (command > 0) ::kill(-command, SIGSTOP);
}

void continue_started_command() {
  const pid_t command = static_cast<pid_t>(running_command);
  if (command > 0) ::kill(-command, SIGCONT);
}

}  // namespace morvane
