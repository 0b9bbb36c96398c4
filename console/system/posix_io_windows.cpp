// The same steps on the C runtime's descriptors, written through their handles so that a failure
// is the system's own code (the runtime's errno loses "in use" and "not ready").
#include "posix_io.h"

#include <io.h>

#define WIN32_LEAN_AND_MEAN
#define NOMINMAX 1
#include <windows.h>

#include <algorithm>
#include <limits>

namespace morvane {

namespace {

HANDLE handle_of(int descriptor) {
  return reinterpret_cast<HANDLE>(::_get_osfhandle(descriptor));
}

DWORD chunk_of(std::string_view text, std::size_t sent) {
  return static_cast<DWORD>(
      std::min<std::size_t>(text.size() - sent, std::numeric_limits<DWORD>::max()));
}

// Writes from `sent` on, at `offset` in the file, or where the handle writes next (its end, for
// a handle opened to append) when there is none.
int write_from(int descriptor, std::string_view text, std::size_t& sent,
               const file_offset* offset) {
  const HANDLE handle = handle_of(descriptor);
  if (handle == INVALID_HANDLE_VALUE) return ERROR_INVALID_HANDLE;
  while (sent < text.size()) {
    OVERLAPPED at{};
    if (offset != nullptr) {
      const auto place = static_cast<ULONGLONG>(*offset + static_cast<file_offset>(sent));
      at.Offset = static_cast<DWORD>(place);
      at.OffsetHigh = static_cast<DWORD>(place >> 32);
    }
    DWORD written = 0;
    if (!::WriteFile(handle, text.data() + sent, chunk_of(text, sent), &written,
                     offset != nullptr ? &at : nullptr)) {
      return static_cast<int>(::GetLastError());
    }
    // A handle that takes nothing and says nothing is failing, not slow.
    if (written == 0) return ERROR_WRITE_FAULT;
    sent += written;
  }
  return 0;
}

// Cuts a file back to `length` through a handle of its own: one opened to append may not.
void cut_back(HANDLE handle, LONGLONG length) {
  const HANDLE writer = ::ReOpenFile(handle, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, 0);
  if (writer == INVALID_HANDLE_VALUE) return;
  LARGE_INTEGER end{};
  end.QuadPart = length;
  if (::SetFilePointerEx(writer, end, nullptr, FILE_BEGIN)) ::SetEndOfFile(writer);
  ::CloseHandle(writer);
}

}  // namespace

int write_all(int descriptor, std::string_view text, std::size_t& sent) {
  return write_from(descriptor, text, sent, nullptr);
}

int write_all_at(int descriptor, std::string_view text, file_offset offset) {
  std::size_t sent = 0;
  return write_from(descriptor, text, sent, &offset);
}

int append_whole(int descriptor, std::string_view text) {
  const HANDLE handle = handle_of(descriptor);
  if (handle == INVALID_HANDLE_VALUE) return ERROR_INVALID_HANDLE;
  const bool disk_file = ::GetFileType(handle) == FILE_TYPE_DISK;
  LARGE_INTEGER before{};
  if (disk_file && !::GetFileSizeEx(handle, &before)) return static_cast<int>(::GetLastError());
  std::size_t sent = 0;
  const int failure = write_all(descriptor, text, sent);
  if (failure != 0 && sent > 0 && disk_file) cut_back(handle, before.QuadPart);
  return failure;
}

int write_all_within(int descriptor, std::string_view text, std::size_t& sent,
                     std::chrono::milliseconds patience) {
  const HANDLE handle = handle_of(descriptor);
  if (handle == INVALID_HANDLE_VALUE) return ERROR_INVALID_HANDLE;
  using clock = std::chrono::steady_clock;
  clock::time_point give_up = clock::now() + patience;
  while (sent < text.size()) {
    DWORD written = 0;
    if (!::WriteFile(handle, text.data() + sent, chunk_of(text, sent), &written, nullptr)) {
      return static_cast<int>(::GetLastError());
    }
    if (written > 0) {
      sent += written;
      give_up = clock::now() + patience;
      continue;
    }
    // A pipe set not to wait takes nothing while full: tried again, within the patience.
    if (clock::now() >= give_up) return ERROR_TIMEOUT;
    ::Sleep(10);
  }
  return 0;
}

void set_close_on_exec(int descriptor) {
  ::SetHandleInformation(handle_of(descriptor), HANDLE_FLAG_INHERIT, 0);
}

void set_non_blocking(int descriptor) {
  const HANDLE handle = handle_of(descriptor);
  if (::GetFileType(handle) != FILE_TYPE_PIPE) return;
  DWORD mode = PIPE_READMODE_BYTE | PIPE_NOWAIT;
  ::SetNamedPipeHandleState(handle, &mode, nullptr, nullptr);
}

}  // namespace morvane
