// Windows has no folder that any user may write in as /tmp is: who may plant a file is the
// folder's access list's business. A link (any reparse point) in a file's place is refused
// wherever it stands, for a link there is never what the user meant to append to; a device
// (LPT1, PRN, a shared printer) is opened as the system names it.
#include "open_to_append.h"

#include <fcntl.h>
#include <io.h>

#define WIN32_LEAN_AND_MEAN
#define NOMINMAX 1
#include <windows.h>

namespace morvane {

append_opening open_to_append(const std::filesystem::path& path, append_target target) {
  append_opening opening;
  const bool file = target == append_target::file;
  // The link itself is opened, not what it leads to, and judged below before a byte is written.
  const HANDLE handle =
      ::CreateFileW(path.wstring().c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    nullptr, file ? OPEN_ALWAYS : OPEN_EXISTING,
                    FILE_ATTRIBUTE_NORMAL | (file ? FILE_FLAG_OPEN_REPARSE_POINT : 0), nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    opening.os_error = static_cast<int>(::GetLastError());
    return opening;
  }
  BY_HANDLE_FILE_INFORMATION found{};
  if (file && ::GetFileInformationByHandle(handle, &found) &&
      (found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
    ::CloseHandle(handle);
    opening.link_in_place = true;
    return opening;
  }
  opening.descriptor =
      ::_open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_WRONLY | _O_APPEND | _O_BINARY);
  if (opening.descriptor < 0) {
    opening.os_error = ERROR_TOO_MANY_OPEN_FILES;
    ::CloseHandle(handle);
  }
  return opening;
}

}  // namespace morvane
