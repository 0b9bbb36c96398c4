// The settings of a program, read from the process's variables once at its start and passed
// down: the terminal's (the hand-over, the tests' key-wait hook, TERM), the printer's (with the
// text its page takes, by the locale), and the PATH that finds the program's own file where the
// system does not tell it.
#pragma once

#include <optional>
#include <string>

#include "printer_setting.h"
#include "terminal.h"

namespace morvane {

struct settings {
  terminal_settings terminal;
  printer_setting printer;
  std::optional<std::string> program_path;  // PATH; nothing when unset
};

// Throws refused_setting for a setting the suite does not start with.
settings read_settings();

}  // namespace morvane
