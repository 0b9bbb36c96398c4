#define WIN32_LEAN_AND_MEAN
#define NOMINMAX 1
#include <windows.h>

#include <io.h>
#include <unistd.h>

#include <vector>

#include "posix_io.h"
#include "program.h"
#include "program_system.h"

namespace morvane {

// As given, or with the extension Windows starts a program by.
std::optional<std::filesystem::path> program_file_at(const std::filesystem::path& candidate) {
  std::error_code failure;
  if (std::filesystem::is_regular_file(candidate, failure)) return candidate;
  std::filesystem::path with_extension = candidate;
  with_extension += ".exe";
  if (std::filesystem::is_regular_file(with_extension, failure)) return with_extension;
  return std::nullopt;
}

std::filesystem::path program_folder(char** argv, const std::optional<std::string>& search_path) {
  // The system knows the program's own file, whatever it was started as; a path longer than the
  // buffer is cut, and the buffer grown for it.
  for (std::vector<wchar_t> buffer(MAX_PATH);; buffer.resize(buffer.size() * 2)) {
    const DWORD size =
        ::GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
    if (size == 0) break;
    if (size < buffer.size()) {
      return std::filesystem::path(std::wstring(buffer.data(), size)).parent_path();
    }
  }
  std::error_code failure;
  if (argv == nullptr || argv[0] == nullptr) return std::filesystem::current_path(failure);
  return started_program(argv[0], search_path).parent_path();
}

bool error_stream_open() {
  // -2: the descriptor is not tied to a stream (a program started without a console's).
  const intptr_t handle = ::_get_osfhandle(STDERR_FILENO);
  return handle != -1 && handle != -2;
}

void put_on_terminal(std::string_view text) {
  if (::_isatty(STDOUT_FILENO)) {
    std::size_t sent = 0;
    write_all(STDOUT_FILENO, text, sent);
    return;
  }
  const HANDLE console =
      ::CreateFileW(L"CONOUT$", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                    OPEN_EXISTING, 0, nullptr);
  if (console == INVALID_HANDLE_VALUE) return;
  DWORD written = 0;
  ::WriteFile(console, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
  ::CloseHandle(console);
}

}  // namespace morvane
