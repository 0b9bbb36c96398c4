// The command's job as the console control handler may reach it from its own thread: an atomic
// number, and only calls that take no lock of the program's (TerminateJobObject, the job's
// accounting, Sleep). The job's handle is its owner's to close; the system closes it at any end
// of the process, and the job's processes end with it (JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE).
#include "started_commands.h"

#define WIN32_LEAN_AND_MEAN
#define NOMINMAX 1
#include <windows.h>

#include <atomic>

namespace morvane {

namespace {

std::atomic<command_group> running_job{0};
static_assert(std::atomic<command_group>::is_always_lock_free);
unsigned long command_changes = 0;

// How long an ended job's processes may take to go; termination is immediate, the going is not.
constexpr DWORD ending_grace_ms = 1000;
constexpr DWORD poll_ms = 10;
// The exit status of a command the program ended.
constexpr UINT ended_status = 1;

bool job_is_empty(HANDLE job) {
  JOBOBJECT_BASIC_ACCOUNTING_INFORMATION accounting{};
  if (!QueryInformationJobObject(job, JobObjectBasicAccountingInformation, &accounting,
                                 sizeof accounting, nullptr)) {
    return true;  // nothing more can be learned of it
  }
  return accounting.ActiveProcesses == 0;
}

}  // namespace

void note_started_command(command_group command) {
  running_job = command;
  ++command_changes;
}

void forget_started_command() {
  running_job = 0;
  ++command_changes;
}

unsigned long started_or_ended_commands() {
  return command_changes;
}

void end_command_group(command_group command) {
  if (command <= 0) return;
  const DWORD saved_error = GetLastError();
  const HANDLE job = reinterpret_cast<HANDLE>(command);
  TerminateJobObject(job, ended_status);
  for (DWORD waited = 0; waited < ending_grace_ms && !job_is_empty(job); waited += poll_ms) {
    Sleep(poll_ms);
  }
  SetLastError(saved_error);
}

void end_started_command() {
  const command_group command = running_job.exchange(0);
  end_command_group(command);
}

void stop_started_command() {}

void continue_started_command() {}

}  // namespace morvane
