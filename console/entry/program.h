// What every program's main does: open the terminal and the files, run the program's steps, and
// on every way out put the terminal back as the program found it.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "console.h"
#include "files.h"

namespace morvane {

// The file of a program started as `name`: a path with a folder as given, or a bare name found
// on the search path (PATH; nothing when unset) as the shell found it.
std::filesystem::path started_program(const char* name,
                                      const std::optional<std::string>& search_path);

using program_steps = std::function<void(console&, files&)>;

// What a program says of itself when asked with --help.
struct program_about {
  std::string_view name;     // as reports and hand-overs name it, "MVSTART"; typed in lower case
  std::string_view purpose;  // what it is, completing "mvstart is ..."
  std::string_view files;    // what it reads and writes, as a sentence
};

// Answers --help and --version, or refuses other arguments, without touching the terminal;
// otherwise runs `steps` on the real terminal. Returns the exit status of the program.
int run_main(const program_about& about, int argc, char** argv, const program_steps& steps);

}  // namespace morvane
