// What every program's main does: open the terminal and the files, run the program's steps, and
// on every way out put the terminal back as the program found it.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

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

// An option of a program's own, beside --help and --version, for a run without the terminal.
struct program_option {
  std::string_view name;   // as typed after "--"
  std::string_view value;  // what its value is, as --help shows it ("FILE"); empty when none
  std::string_view help;   // what it does, as --help shows it after the name
};

struct chosen_option {
  std::string_view name;
  std::string value;
};

// The run of a program given any of its own options, in place of the terminal: it gets them in
// the order given and returns the exit status.
struct program_batch {
  std::span<const program_option> options;
  std::function<int(const std::vector<chosen_option>&)> run;
};

// Answers --help and --version, or refuses other arguments, without touching the terminal;
// runs `batch` when its options are given; otherwise runs `steps` on the real terminal. Returns
// the exit status of the program.
int run_main(const program_about& about, int argc, char** argv, const program_steps& steps,
             const program_batch& batch = {});

class terminal_console;
struct terminal_settings;

// Makes the console of a run on the real terminal: a terminal_console of a kind of its own.
using terminal_maker = std::function<std::unique_ptr<terminal_console>(
    const std::filesystem::path& program_folder, const terminal_settings& settings)>;

// Runs `steps` on the real terminal as run_main does without options, on the terminal `made`
// makes (a plain terminal_console when empty); for an option that runs the program itself.
int run_on_terminal(const program_about& about, char** argv, const program_steps& steps,
                    const terminal_maker& made = {});

// Refuses the arguments as run_main refuses a misuse, naming `problem`: status 2.
int usage_refused(std::string_view name, const std::string& problem);

}  // namespace morvane
