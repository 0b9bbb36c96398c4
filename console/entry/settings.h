// The settings of a program, read from the process's variables once at its start and passed
// down: the terminal's (the hand-over, the tests' key-wait hook, the characters it draws, by the
// locale and TERM), the printer's (with the text its page takes, by the same locale), and the
// PATH that finds the program's own file where the system does not tell it. On Windows what a
// hand-over leaves is taken from the process, where the previous program left it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "glyphs.h"
#include "printer_setting.h"
#include "terminal.h"
#include "variables.h"

namespace morvane {

// The characters the terminal is drawn in. UTF-8 when the C library's locale has the character
// set `library_codeset` "UTF-8", or when the first of LC_ALL, LC_CTYPE and LANG that is set and
// not empty names UTF-8 ("UTF-8" or "utf8", in any case): a UTF-8 locale named but not installed
// still stands for a UTF-8 terminal. Otherwise the line-drawing set, or ASCII where TERM is unset,
// empty or "dumb".
charset charset_of_locale(const variable_lookup& variable, std::string_view library_codeset);

struct settings {
  terminal_settings terminal;
  printer_setting printer;
  std::optional<std::string> program_path;  // PATH; nothing when unset
};

// Throws refused_setting for a setting the suite does not start with.
settings read_settings();

}  // namespace morvane
