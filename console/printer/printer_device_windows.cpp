// The printer's steps on Windows, on C runtime descriptors as the system library's. A file is
// appended to as on POSIX, a report under a lock on one byte far past any data (LockFileEx locks
// are mandatory: so the data stays readable). A device (LPT1, PRN, COM1, \\server\printer, a
// \\.\ path) is opened as it is and written with overlapped writes, each bounded by the
// patience. A command runs with no shell, its input a pipe and its output
// NUL, in a job object that ends it and all it started on every way out of the program.
#include <fcntl.h>
#include <io.h>

#define WIN32_LEAN_AND_MEAN
#define NOMINMAX 1
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "errors.h"
#include "open_to_append.h"
#include "os_errors.h"
#include "posix_io.h"
#include "printer_device.h"

namespace morvane {

namespace {

HANDLE handle_of(std::intptr_t number) {
  return reinterpret_cast<HANDLE>(number);
}

std::intptr_t number_of(HANDLE handle) {
  return reinterpret_cast<std::intptr_t>(handle);
}

DWORD milliseconds_of(std::chrono::milliseconds patience) {
  return static_cast<DWORD>(std::min<long long>(patience.count(), INFINITE - 1));
}

// Opening a printer path: what means there is no printer there at all.
bool means_no_printer(DWORD error) {
  switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_FILENAME_EXCED_RANGE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
    case ERROR_DEV_NOT_EXIST:
    case ERROR_BAD_UNIT:
    case ERROR_DIRECTORY:
      return true;
    default:
      return false;
  }
}

// The program-visible codes of a Windows error, as the system library maps them.
int printer_code(DWORD error) {
  return printer_error_code(static_cast<int>(error));
}

int disk_code(DWORD error) {
  return disk_error_code(static_cast<int>(error));
}

// Writes `text` from `sent` on to a handle opened for overlapped writes, a piece at a time, and
// gives up (ERROR_SEM_TIMEOUT) once a piece waited the patience; returns 0 or the error.
DWORD write_within(HANDLE handle, std::string_view text, std::size_t& sent,
                   std::chrono::milliseconds patience) {
  // No more than a pipe's buffer holds, so that a finished piece is progress.
  constexpr std::size_t piece_size = 4096;
  OVERLAPPED writing{};
  writing.hEvent = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  if (writing.hEvent == nullptr) return GetLastError();
  DWORD failure = 0;
  while (sent < text.size() && failure == 0) {
    const DWORD piece = static_cast<DWORD>(std::min(text.size() - sent, piece_size));
    ResetEvent(writing.hEvent);
    if (!WriteFile(handle, text.data() + sent, piece, nullptr, &writing)) {
      failure = GetLastError();
      if (failure != ERROR_IO_PENDING) break;
      failure = 0;
      if (WaitForSingleObject(writing.hEvent, milliseconds_of(patience)) != WAIT_OBJECT_0) {
        CancelIoEx(handle, &writing);
        failure = ERROR_SEM_TIMEOUT;
      }
    }
    // What went before a failure or the cancelling: a retry goes on after it.
    DWORD written = 0;
    if (!GetOverlappedResult(handle, &writing, &written, TRUE) && failure == 0) {
      failure = GetLastError();
    }
    sent += written;
  }
  CloseHandle(writing.hEvent);
  return failure;
}

// The handle of the path's C runtime descriptor.
HANDLE os_handle_of(std::intptr_t descriptor) {
  return reinterpret_cast<HANDLE>(_get_osfhandle(static_cast<int>(descriptor)));
}

// The lock a report holds on a printer file: one byte far past any data.
OVERLAPPED report_lock_place() {
  OVERLAPPED place{};
  place.Offset = 0;
  place.OffsetHigh = 0x7fffffff;
  return place;
}

// A word of the command line as CommandLineToArgvW (and the C runtime) read it back.
std::wstring quoted_word(const std::wstring& word) {
  if (!word.empty() && word.find_first_of(L" \t\n\v\"") == std::wstring::npos) return word;
  std::wstring quoted = L"\"";
  std::size_t backslashes = 0;
  for (const wchar_t character : word) {
    if (character == L'\\') {
      ++backslashes;
      continue;
    }
    // Backslashes double only before a quote, which one more backslash keeps.
    quoted.append(character == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
    backslashes = 0;
    quoted += character;
  }
  quoted.append(2 * backslashes, L'\\');
  return quoted + L'"';
}

// The command line of the words, or nothing for a program name no command line can hold: the
// program's name is read up to its closing quote, with no backslash escaping.
std::wstring command_line(const std::vector<std::string>& words) {
  const std::wstring program = std::filesystem::path(words.front()).wstring();
  if (program.find(L'"') != std::wstring::npos) return {};
  std::wstring line = L"\"" + program + L"\"";
  for (std::size_t at = 1; at < words.size(); ++at) {
    line += L' ';
    line += quoted_word(std::filesystem::path(words[at]).wstring());
  }
  return line;
}

// The program's variables as a printer command gets them, as an environment block. Windows'
// variable names are the same in any case.
std::wstring command_environment() {
  std::wstring block;
  wchar_t* const variables = GetEnvironmentStringsW();
  for (const wchar_t* variable = variables; variable != nullptr && *variable != L'\0';) {
    const std::wstring_view setting(variable);
    std::string name;
    for (const wchar_t character : setting.substr(0, setting.find(L'=', 1) + 1)) {
      name += character < 0x80 ? static_cast<char>(std::toupper(static_cast<int>(character))) : '?';
    }
    if (passes_to_printer_command(name)) {
      block.append(setting);
      block += L'\0';
    }
    variable += setting.size() + 1;
  }
  if (variables != nullptr) FreeEnvironmentStringsW(variables);
  if (block.empty()) block += L'\0';
  return block + L'\0';
}

// A pipe to the command: the program's end overlapped, for bounded writes (an anonymous pipe
// cannot be), the command's end inheritable. Each pipe has a name of its own.
bool make_command_pipe(HANDLE& ours, HANDLE& theirs) {
  static std::atomic<unsigned long> pipes_made{0};
  const std::wstring name = L"\\\\.\\pipe\\morvane-printer-" +
                            std::to_wstring(GetCurrentProcessId()) + L"-" +
                            std::to_wstring(++pipes_made);
  ours = CreateNamedPipeW(
      name.c_str(), PIPE_ACCESS_OUTBOUND | FILE_FLAG_OVERLAPPED | FILE_FLAG_FIRST_PIPE_INSTANCE,
      PIPE_TYPE_BYTE | PIPE_WAIT | PIPE_REJECT_REMOTE_CLIENTS, 1, 4096, 0, 0, nullptr);
  if (ours == INVALID_HANDLE_VALUE) return false;
  SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  theirs = CreateFileW(name.c_str(), GENERIC_READ, 0, &inherited, OPEN_EXISTING, 0, nullptr);
  if (theirs == INVALID_HANDLE_VALUE) {
    CloseHandle(ours);
    return false;
  }
  return true;
}

// A job that ends its processes when its last handle closes: at the program's end, however it
// ends.
HANDLE make_job() {
  const HANDLE job = CreateJobObjectW(nullptr, nullptr);
  if (job == nullptr) return nullptr;
  JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
  limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
  SetInformationJobObject(job, JobObjectExtendedLimitInformation, &limits, sizeof limits);
  return job;
}

// Starts the command line suspended, inheriting the two handles alone, with no console of ours
// to write on; nothing when it cannot start.
PROCESS_INFORMATION create_suspended(std::wstring line, HANDLE input, HANDLE output) {
  PROCESS_INFORMATION started{};
  HANDLE inherited[] = {input, output};
  SIZE_T list_size = 0;
  InitializeProcThreadAttributeList(nullptr, 1, 0, &list_size);
  std::vector<char> list(list_size);
  auto* attributes = reinterpret_cast<LPPROC_THREAD_ATTRIBUTE_LIST>(list.data());
  if (!InitializeProcThreadAttributeList(attributes, 1, 0, &list_size)) return started;
  UpdateProcThreadAttribute(attributes, 0, PROC_THREAD_ATTRIBUTE_HANDLE_LIST, inherited,
                            sizeof inherited, nullptr, nullptr);
  STARTUPINFOEXW startup{};
  startup.StartupInfo.cb = sizeof startup;
  startup.StartupInfo.dwFlags = STARTF_USESTDHANDLES;
  startup.StartupInfo.hStdInput = input;
  startup.StartupInfo.hStdOutput = output;
  startup.StartupInfo.hStdError = output;
  startup.lpAttributeList = attributes;
  std::wstring environment = command_environment();
  if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE,
                      CREATE_SUSPENDED | CREATE_NO_WINDOW | CREATE_UNICODE_ENVIRONMENT |
                          EXTENDED_STARTUPINFO_PRESENT,
                      environment.data(), nullptr, &startup.StartupInfo, &started)) {
    started = {};
  }
  DeleteProcThreadAttributeList(attributes);
  return started;
}

}  // namespace

void printer_device::open_path() {
  const bool device = names_windows_device(how_.path);
  HANDLE opened = INVALID_HANDLE_VALUE;
  DWORD failure = 0;
  if (device) {
    // A shared printer is a file on its server; the rest are there or not at all.
    const bool shared = how_.path.size() > 2 && how_.path[2] != '.';
    opened =
        CreateFileW(path_.wstring().c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    nullptr, shared ? OPEN_ALWAYS : OPEN_EXISTING, FILE_FLAG_OVERLAPPED, nullptr);
    if (opened == INVALID_HANDLE_VALUE) failure = GetLastError();
  } else {
    const append_opening opening = open_to_append(path_, append_target::file);
    // Write protected, a case every printing trap lists: a link planted in the file's place
    // never ends the program.
    if (opening.link_in_place || opening.foreign_file) fail(error_code::permission_denied);
    if (opening.descriptor >= 0) {
      path_handle_ = opening.descriptor;
      regular_ = true;
      return;
    }
    failure = static_cast<DWORD>(opening.os_error);
  }
  if (opened == INVALID_HANDLE_VALUE) {
    // A folder in the file's place is no printer, as EISDIR is none on POSIX.
    const DWORD attributes = GetFileAttributesW(path_.wstring().c_str());
    if (means_no_printer(failure) ||
        (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)) {
      fail(error_code::device_unavailable);
    }
    fail(device ? printer_code(failure) : disk_code(failure));
  }
  const int descriptor = _open_osfhandle(number_of(opened), _O_WRONLY | _O_BINARY);
  if (descriptor < 0) {
    CloseHandle(opened);
    fail(printer_code(ERROR_TOO_MANY_OPEN_FILES));
  }
  path_handle_ = descriptor;
  regular_ = false;
}

int printer_device::append_to_file(const std::string& text) {
  const int failure = append_whole(static_cast<int>(path_handle_), text);
  return failure == 0 ? 0 : disk_error_code(failure);
}

int printer_device::write_to_device(const std::string& text, std::size_t& sent) {
  const DWORD failure = write_within(os_handle_of(path_handle_), text, sent, how_.patience);
  return failure == 0 ? 0 : printer_code(failure);
}

void printer_device::lock_report() {
  // Lines go out one by one, each with its own failure and retry, so the report holds the path
  // as a whole instead of being sent in one piece.
  const auto give_up = std::chrono::steady_clock::now() + how_.patience;
  for (;;) {
    OVERLAPPED place = report_lock_place();
    if (LockFileEx(os_handle_of(path_handle_), LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY,
                   0, 1, 0, &place)) {
      break;
    }
    DWORD failure = GetLastError();
    if (failure == ERROR_IO_PENDING) {
      // A device's handle is overlapped: a lock it could not take at once is given up.
      CancelIoEx(os_handle_of(path_handle_), &place);
      DWORD ignored = 0;
      GetOverlappedResult(os_handle_of(path_handle_), &place, &ignored, TRUE);
      failure = ERROR_LOCK_VIOLATION;
    }
    // A device that cannot lock is printed on as it is.
    if (failure != ERROR_LOCK_VIOLATION) return;
    if (std::chrono::steady_clock::now() >= give_up) fail(error_code::device_timeout);
    Sleep(10);
  }
  report_locked_ = true;
}

void printer_device::unlock_report() {
  if (report_locked_) {
    OVERLAPPED place = report_lock_place();
    UnlockFileEx(os_handle_of(path_handle_), 0, 1, 0, &place);
  }
  report_locked_ = false;
}

void printer_device::close_path() {
  if (path_handle_ != no_handle) _close(static_cast<int>(path_handle_));
  path_handle_ = no_handle;
  report_locked_ = false;
}

void printer_device::start_command() {
  if (how_.command.empty()) fail(error_code::device_unavailable);
  std::wstring arguments = command_line(how_.command);
  if (arguments.empty()) fail(error_code::device_unavailable);
  HANDLE ours = nullptr;
  HANDLE theirs = nullptr;
  if (!make_command_pipe(ours, theirs)) fail(printer_code(GetLastError()));
  SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  const HANDLE nothing = CreateFileW(L"NUL", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                     &inherited, OPEN_EXISTING, 0, nullptr);
  const HANDLE job = make_job();
  PROCESS_INFORMATION started{};
  if (nothing != INVALID_HANDLE_VALUE && job != nullptr) {
    started = create_suspended(std::move(arguments), theirs, nothing);
  }
  CloseHandle(theirs);
  if (nothing != INVALID_HANDLE_VALUE) CloseHandle(nothing);
  // In the job before it runs a single instruction, so that nothing it starts escapes it.
  if (started.hProcess != nullptr && !AssignProcessToJobObject(job, started.hProcess)) {
    TerminateProcess(started.hProcess, 1);
    CloseHandle(started.hProcess);
    CloseHandle(started.hThread);
    started = {};
  }
  if (started.hProcess == nullptr) {
    CloseHandle(ours);
    if (job != nullptr) CloseHandle(job);
    fail(error_code::device_unavailable);
  }
  note_started_command(number_of(job));
  ResumeThread(started.hThread);
  CloseHandle(started.hThread);
  command_ = number_of(job);
  command_process_ = number_of(started.hProcess);
  command_input_ = number_of(ours);
}

int printer_device::give_job() {
  const HANDLE input = handle_of(command_input_);
  const DWORD failure = write_within(input, job_, report_sent_, how_.patience);
  if (failure == ERROR_NO_DATA || failure == ERROR_BROKEN_PIPE) return command_went;
  if (failure != 0) return printer_code(failure);
  CloseHandle(input);
  command_input_ = no_handle;
  return 0;
}

printer_device::exit_wait printer_device::wait_for_command() {
  const HANDLE process = handle_of(command_process_);
  const DWORD waited = WaitForSingleObject(process, milliseconds_of(how_.patience));
  if (waited == WAIT_TIMEOUT) return exit_wait::still_running;
  DWORD status = 1;
  if (waited != WAIT_OBJECT_0 || !GetExitCodeProcess(process, &status)) return exit_wait::failed;
  return status == 0 ? exit_wait::exited_well : exit_wait::failed;
}

void printer_device::let_command_go() {
  forget_started_command();
  // What the command left running goes on, as on POSIX: the job no longer ends it on closing.
  const HANDLE job = handle_of(command_);
  JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
  SetInformationJobObject(job, JobObjectExtendedLimitInformation, &limits, sizeof limits);
  CloseHandle(job);
  CloseHandle(handle_of(command_process_));
  command_ = no_handle;
  command_process_ = no_handle;
}

void printer_device::end_command() {
  if (command_input_ != no_handle) CloseHandle(handle_of(command_input_));
  command_input_ = no_handle;
  if (command_ == no_handle) return;
  end_command_group(command_);
  let_command_go();
}

}  // namespace morvane
