#define WIN32_LEAN_AND_MEAN
#define NOMINMAX 1
#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <string>
#include <string_view>

#include "answers_record.h"
#include "answers_record_steps.h"
#include "errors.h"
#include "os_errors.h"

namespace morvane::income {

namespace {

[[noreturn]] void fail_with_last_error(const std::string& name) {
  record_step_failed(disk_error_code(static_cast<int>(::GetLastError())), name);
}

// The C runtime's descriptor owns the handle; closing it also lets go of its lock.
struct open_descriptor {
  explicit open_descriptor(int opened) : number(opened) {}
  int number;
  ~open_descriptor() {
    if (number >= 0) ::_close(number);
  }
  open_descriptor(const open_descriptor&) = delete;
  open_descriptor& operator=(const open_descriptor&) = delete;
};

HANDLE handle_of(const open_descriptor& file) {
  return reinterpret_cast<HANDLE>(::_get_osfhandle(file.number));
}

// A link in the file's place is opened as the link, and then refused as not a file.
int opened_record(const std::filesystem::path& file, const std::string& name) {
  const HANDLE handle = ::CreateFileW(
      file.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
      OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (handle == INVALID_HANDLE_VALUE) fail_with_last_error(name);
  const int descriptor = ::_open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_RDWR | _O_BINARY);
  if (descriptor < 0) {
    ::CloseHandle(handle);
    record_step_failed(disk_error_code(ERROR_TOO_MANY_OPEN_FILES), name);
  }
  return descriptor;
}

bool is_plain_file(HANDLE handle) {
  BY_HANDLE_FILE_INFORMATION found{};
  return ::GetFileType(handle) == FILE_TYPE_DISK && ::GetFileInformationByHandle(handle, &found) &&
         (found.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) == 0;
}

file_offset size_of(HANDLE handle, const std::string& name) {
  LARGE_INTEGER size{};
  if (!::GetFileSizeEx(handle, &size)) fail_with_last_error(name);
  return size.QuadPart;
}

std::string bytes_at(HANDLE handle, std::size_t room, file_offset offset, const std::string& name) {
  std::string bytes(room, '\0');
  std::size_t got = 0;
  while (got < room) {
    OVERLAPPED at{};
    const auto from = static_cast<unsigned long long>(offset) + got;
    at.Offset = static_cast<DWORD>(from);
    at.OffsetHigh = static_cast<DWORD>(from >> 32);
    DWORD read = 0;
    if (!::ReadFile(handle, bytes.data() + got, static_cast<DWORD>(room - got), &read, &at)) {
      if (::GetLastError() == ERROR_HANDLE_EOF) break;
      fail_with_last_error(name);
    }
    if (read == 0) break;
    got += read;
  }
  bytes.resize(got);
  return bytes;
}

}  // namespace

void answers_record::append(std::string_view row_line) const {
  const std::string name = file_.string();
  check_seam(fault_, file_step::kind::open, name);
  const open_descriptor file(opened_record(file_, name));
  const HANDLE handle = handle_of(file);
  if (!is_plain_file(handle)) record_step_failed(error_code::not_a_file, name);
  lock_record(file.number, name);
  // Looked at under the lock: another writer may have put the header or a row in meanwhile.
  const file_offset size = size_of(handle, name);
  check_seam(fault_, file_step::kind::write, name);
  const std::string text =
      before_row([&](std::size_t room,
                     file_offset offset) { return bytes_at(handle, room, offset, name); },
                 size, name) +
      std::string(row_line);
  // A part of a row is no row: append_whole puts the file back to its old end.
  LARGE_INTEGER end{};
  end.QuadPart = size;
  if (!::SetFilePointerEx(handle, end, nullptr, FILE_BEGIN)) fail_with_last_error(name);
  if (const int failure = append_whole(file.number, text))
    record_step_failed(disk_error_code(failure), name);
}

}  // namespace morvane::income
