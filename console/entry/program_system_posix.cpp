/*
 * Answers the system's questions for POSIX. The folder comes from the kernel's link on Linux;
 * elsewhere, or when that link cannot be read, it is worked out from argv[0] through
 * started_program.
 */
#include <fcntl.h>
#include <unistd.h>

#include "posix_io.h"
#include "program.h"
#include "program_system.h"

namespace morvane {

std::optional<std::filesystem::path> program_file_at(const std::filesystem::path& candidate) {
  std::error_code failure;
  // access alone would also accept a folder, whose execute bit means it may be searched.
  if (::access(candidate.c_str(), X_OK) == 0 &&
      std::filesystem::is_regular_file(candidate, failure)) {
    return candidate;
  }
  return std::nullopt;
}

std::filesystem::path program_folder(char** argv, const std::optional<std::string>& search_path) {
  std::error_code failure;
#ifdef __linux__
  // The kernel knows the program's own file, whatever it was started as.
  const std::filesystem::path running = std::filesystem::read_symlink("/proc/self/exe", failure);
  if (!failure) return running.parent_path();
#endif
  if (argv == nullptr || argv[0] == nullptr) return std::filesystem::current_path(failure);
  return started_program(argv[0], search_path).parent_path();
}

bool error_stream_open() {
  return ::fcntl(STDERR_FILENO, F_GETFD) != -1;
}

void put_on_terminal(std::string_view text) {
  if (::isatty(STDOUT_FILENO)) {
    std::size_t sent = 0;
    write_all(STDOUT_FILENO, text, sent);
    return;
  }
  // O_NOCTTY keeps this open from giving the process a controlling terminal; when it has none, the
  // open fails and the text is dropped.
  const int terminal = ::open("/dev/tty", O_WRONLY | O_NOCTTY | O_CLOEXEC);
  if (terminal < 0) return;
  std::size_t sent = 0;
  write_all(terminal, text, sent);
  ::close(terminal);
}

}  // namespace morvane
