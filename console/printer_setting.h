// Where "lpt1:" goes and how long it may take to answer, as the user set them: MORVANE_PRINTER
// (a path, or "|command args"; "lpt1.prn" in the current directory when unset) and
// MORVANE_PRINTER_WAIT in seconds.
#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "variables.h"

namespace morvane {

// How long a printer may take no byte, or a command take to finish its job, before it counts as
// not on line. A spooler such as lp hands a job over in well under a second and a printer takes
// a line at once; ten seconds is beyond both, and short for a user waiting at the screen.
inline constexpr std::chrono::seconds standard_printer_patience{10};

struct printer_setting {
  enum class kind { path, command };
  kind how = kind::path;
  std::string path;                  // for a path
  std::vector<std::string> command;  // for "|command args": program and arguments
  std::string configured;            // the setting as given, which messages name
  std::chrono::milliseconds patience = standard_printer_patience;
  static printer_setting read(const variable_lookup& variable);
  // The printer of a MORVANE_PRINTER setting, with the standard patience; "" for "lpt1.prn".
  static printer_setting parse(std::string_view setting);
};

}  // namespace morvane
