#include "program.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>

#include "errors.h"
#include "terminal.h"

namespace morvane {

void run_program(console& screen, files& disk, const std::string& program) {
  disk.close_all();
  screen.hand_over(program);
  std::abort();  // the compiler cannot see that a virtual noreturn call never comes back
}

std::filesystem::path started_program(const char* name) {
  namespace fs = std::filesystem;
  std::error_code failure;
  const std::string_view given(name);
  if (given.find('/') != std::string_view::npos) return fs::absolute(given, failure);
  const char* search = std::getenv("PATH");
  for (std::string_view folders = search != nullptr ? search : ""; search != nullptr;) {
    const std::size_t colon = folders.find(':');
    const std::string_view folder = folders.substr(0, colon);
    // An empty entry stands for the current folder.
    const fs::path candidate = fs::path(folder.empty() ? "." : std::string(folder)) / given;
    if (::access(candidate.c_str(), X_OK) == 0 && fs::is_regular_file(candidate, failure)) {
      return fs::absolute(candidate, failure);
    }
    if (colon == std::string_view::npos) break;
    folders.remove_prefix(colon + 1);
  }
  return fs::absolute(given, failure);
}

namespace {

// The folder the programs of the suite are found in: the one this program was started from.
std::filesystem::path program_folder(char** argv) {
  std::error_code failure;
#ifdef __linux__
  // The kernel knows the program's own file, whatever it was started as.
  const std::filesystem::path running = std::filesystem::read_symlink("/proc/self/exe", failure);
  if (!failure) return running.parent_path();
#endif
  if (argv == nullptr || argv[0] == nullptr) return std::filesystem::current_path(failure);
  return started_program(argv[0]).parent_path();
}

int report(std::string_view program, const fatal_error& error) {
  std::cerr << error_report_text(program, error) << std::flush;
  return 2;
}

}  // namespace

int run_main(std::string_view program, int /*argc*/, char** argv, const program_steps& steps) {
  try {
    terminal_console terminal(program_folder(argv));
    try {
      files disk;
      try {
        steps(terminal, disk);
        disk.close_all();
      } catch (const file_failure& failure) {
        standard_error_report(failure.code, failure.subject);
      }
    } catch (const fatal_error& error) {
      terminal.restore();
      return report(program, error);
    }
    terminal.restore();
    return 0;
  } catch (const not_a_terminal& problem) {
    std::cerr << program << ": " << problem.what()
              << "; MORVANE runs in an interactive terminal of at least 80 columns and 25 rows.\n";
    return 1;
  } catch (const fatal_error& error) {
    return report(program, error);
  }
}

}  // namespace morvane
