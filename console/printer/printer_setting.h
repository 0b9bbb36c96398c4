// Where "lpt1:" goes and how long it may take to answer, as the user set them: MORVANE_PRINTER
// (a path, or "|command args"; the standard printer file in the current directory when unset)
// and MORVANE_PRINTER_WAIT in seconds.
#pragma once

#include <chrono>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "variables.h"

namespace morvane {

// How long a printer may take no byte, or a command take to finish its job, before it counts as
// not on line. A spooler such as lp hands a job over in well under a second and a printer takes
// a line at once; ten seconds is beyond both, and short for a user waiting at the screen.
inline constexpr std::chrono::seconds standard_printer_patience{10};
// The patience a user may set instead: whole seconds up to an hour.
inline constexpr std::chrono::seconds longest_printer_patience{3600};

// A setting the suite does not start with, so that a typo never silently changes what it does.
struct refused_setting : std::runtime_error {
  refused_setting(std::string variable_name, std::string given, std::string_view allowed_values);
  std::string variable;  // "MORVANE_PRINTER_WAIT"
  std::string value;     // as given
  std::string allowed;   // what it takes, completing "is not ..."
};

// How the user's text, held as code page 437, reaches the page: as it is held, or in UTF-8 under a
// UTF-8 locale, as the terminal draws it, so that a spooler or a file shows what the screen did.
enum class page_text { code_page_437, utf8 };

// The file printed to when MORVANE_PRINTER is unset: "lpt1.prn", or on Windows, where that name
// is the parallel port itself, "printer.prn".
extern const std::string_view standard_printer_file;

// Whether a path names a device on Windows rather than a file: LPT1, PRN, COM1 and the rest, in
// any folder and with any extension, a path in \\.\, and a printer shared as \\server\printer.
bool names_windows_device(std::string_view path);

struct printer_setting {
  enum class kind { path, command };
  kind how = kind::path;
  std::string path;                  // for a path
  std::vector<std::string> command;  // for "|command args": program and arguments
  std::string configured;            // the setting as given, which messages name
  std::chrono::milliseconds patience = standard_printer_patience;
  page_text text = page_text::code_page_437;
  // Throws refused_setting for a MORVANE_PRINTER_WAIT that is set but not whole seconds from 1
  // to the longest patience.
  static printer_setting read(const variable_lookup& variable);
  // The printer of a MORVANE_PRINTER setting, with the standard patience; "" for the standard
  // printer file.
  static printer_setting parse(std::string_view setting);
  // The page text for a printer whose user's terminal shows `terminal_text`: that, but code
  // page 437 for a device on Windows, which prints what it gets as its own characters.
  page_text text_for(page_text terminal_text) const;
};

}  // namespace morvane
