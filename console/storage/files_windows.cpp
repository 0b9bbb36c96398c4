// The stored files' steps on Windows. A partial is opened sharing nothing but reading and locked
// from its making; it is flushed and closed before it is moved over its target, for Windows
// moves no open file; a file kept for the next program is the target opened again and locked.
// A file another program keeps open or locked is "file already open".
#include <fcntl.h>
#include <io.h>

#define WIN32_LEAN_AND_MEAN
#define NOMINMAX 1
#include <windows.h>

#include <algorithm>
#include <random>
#include <string>
#include <utility>

#include "errors.h"
#include "file_lock.h"
#include "open_file_state.h"
#include "os_errors.h"

namespace morvane {

namespace fs = std::filesystem;

namespace {

HANDLE handle_of(int descriptor) {
  return reinterpret_cast<HANDLE>(::_get_osfhandle(descriptor));
}

int last_error() {
  return static_cast<int>(::GetLastError());
}

// Opens `path` with CreateFileW as a C runtime descriptor: 0, or the system's error.
int open_descriptor(const fs::path& path, DWORD access, DWORD sharing, DWORD disposition,
                    DWORD flags, int& descriptor) {
  const HANDLE handle = ::CreateFileW(path.wstring().c_str(), access, sharing, nullptr, disposition,
                                      FILE_ATTRIBUTE_NORMAL | flags, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return last_error();
  descriptor = ::_open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_BINARY);
  if (descriptor >= 0) return 0;
  ::CloseHandle(handle);
  return ERROR_TOO_MANY_OPEN_FILES;
}

constexpr DWORD read_write = GENERIC_READ | GENERIC_WRITE;
constexpr DWORD share_all = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// The partial or the kept target opened again and locked: nobody may write it but through this.
int open_locked(const fs::path& path, int& descriptor) {
  if (const int failure = open_descriptor(path, read_write, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                          OPEN_EXISTING, 0, descriptor)) {
    return failure;
  }
  if (lock_now(descriptor)) return 0;
  ::_close(std::exchange(descriptor, -1));
  return ERROR_LOCK_VIOLATION;
}

bool is_plain_file(int descriptor) {
  const HANDLE handle = handle_of(descriptor);
  BY_HANDLE_FILE_INFORMATION found{};
  return ::GetFileType(handle) == FILE_TYPE_DISK && ::GetFileInformationByHandle(handle, &found) &&
         (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

std::string partial_letters() {
  static std::minstd_rand letters(static_cast<unsigned>(::GetTickCount64()) ^
                                  ::GetCurrentProcessId());
  constexpr std::string_view alphabet = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::string made;
  for (int each = 0; each < 6; ++each) made += alphabet[letters() % alphabet.size()];
  return made;
}

}  // namespace

files::open_file_state::~open_file_state() {
  if (descriptor >= 0) ::_close(descriptor);
  if (!partial.empty()) ::DeleteFileW(partial.wstring().c_str());
}

void refuse_unless_plain_file(int descriptor, std::string_view name) {
  if (!is_plain_file(descriptor)) fail_file_step(error_code::not_a_file, name);
}

// A writer's partial shares no writing: it is not opened here at all.
void remove_if_stale(const fs::path& path) {
  int descriptor = -1;
  if (open_descriptor(path, read_write | DELETE, share_all, OPEN_EXISTING,
                      FILE_FLAG_OPEN_REPARSE_POINT, descriptor) != 0) {
    return;
  }
  if (lock_now(descriptor)) {
    FILE_DISPOSITION_INFO removed{TRUE};
    ::SetFileInformationByHandle(handle_of(descriptor), FileDispositionInfo, &removed,
                                 sizeof removed);
  }
  ::_close(descriptor);
}

int read_at(int descriptor, char* into, std::size_t size, file_offset offset, std::size_t& got) {
  OVERLAPPED at{};
  at.Offset = static_cast<DWORD>(offset);
  at.OffsetHigh = static_cast<DWORD>(static_cast<ULONGLONG>(offset) >> 32);
  DWORD read = 0;
  const auto asked = static_cast<DWORD>(std::min<std::size_t>(size, MAXDWORD));
  got = 0;
  if (::ReadFile(handle_of(descriptor), into, asked, &read, &at)) {
    got = read;
    return 0;
  }
  return ::GetLastError() == ERROR_HANDLE_EOF ? 0 : last_error();
}

void read_input_file(files::open_file_state& file, bool exists) {
  if (!exists) fail_file_step(error_code::file_not_found, file.name);
  // A folder opens too, to be refused as no plain file rather than as write protected.
  if (const int failure = open_descriptor(file.target, GENERIC_READ, share_all, OPEN_EXISTING,
                                          FILE_FLAG_BACKUP_SEMANTICS, file.descriptor)) {
    fail_file_step(disk_error_code(failure), file.name);
  }
  refuse_unless_plain_file(file.descriptor, file.name);
  read_whole(file);
  ::_close(std::exchange(file.descriptor, -1));
}

// Opened to write, sharing no removal: the file named is the one locked. A program that keeps it
// open sharing no writing (an editor) holds it as a lock would.
void wait_until_let_go(const files::open_file_state& file, std::chrono::milliseconds patience) {
  const auto give_up = std::chrono::steady_clock::now() + patience;
  for (;;) {
    int descriptor = -1;
    const int failure = open_descriptor(file.target, read_write, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                        OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, descriptor);
    if (failure == ERROR_FILE_NOT_FOUND) return;
    const bool in_use = failure == ERROR_SHARING_VIOLATION;
    if (failure != 0 && !in_use) fail_file_step(disk_error_code(failure), file.name);
    const auto left = std::max(std::chrono::milliseconds{0},
                               std::chrono::duration_cast<std::chrono::milliseconds>(
                                   give_up - std::chrono::steady_clock::now()));
    if (in_use) {
      if (left.count() == 0) fail_file_step(error_code::file_already_open, file.name);
      ::Sleep(20);
      continue;
    }
    const int locking = lock_within(descriptor, left);
    ::_close(descriptor);
    if (held_elsewhere(locking)) fail_file_step(error_code::file_already_open, file.name);
    return;
  }
}

void make_partial(files::open_file_state& file, const std::string& stem) {
  constexpr int attempts = 100;
  for (int attempt = 1;; ++attempt) {
    const fs::path partial = stem + partial_letters();
    const int failure =
        open_descriptor(partial, read_write, FILE_SHARE_READ, CREATE_NEW, 0, file.descriptor);
    if (failure == 0) {
      file.partial = partial;
      if (!lock_now(file.descriptor)) fail_file_step(error_code::file_already_open, file.name);
      return;
    }
    if (failure != ERROR_FILE_EXISTS || attempt == attempts) {
      fail_file_step(disk_error_code(failure), file.name);
    }
  }
}

std::string partial_owner() {
  return std::to_string(::GetCurrentProcessId());
}

void cut_back_partial(files::open_file_state& file) {
  if (file.descriptor >= 0) ::_chsize_s(file.descriptor, file.written);
}

int replace_target(files::open_file_state& file, const fs::path& /*directory*/, bool keep) {
  if (!::FlushFileBuffers(handle_of(file.descriptor))) return last_error();
  ::_close(std::exchange(file.descriptor, -1));
  if (!::MoveFileExW(file.partial.wstring().c_str(), file.target.wstring().c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    const int failure = last_error();
    // Open again as it was, for the retry the program may make.
    open_locked(file.partial, file.descriptor);
    return failure;
  }
  file.partial.clear();
  return keep ? open_locked(file.target, file.descriptor) : 0;
}

std::optional<held_file> plain_handed_file(std::optional<held_file> handed) {
  if (!handed || !is_plain_file(handed->descriptor)) return std::nullopt;
  return handed;
}

void let_go(std::optional<held_file>& file) {
  if (file) ::_close(file->descriptor);
  file.reset();
}

}  // namespace morvane
