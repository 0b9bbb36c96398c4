// Where "lpt1:" goes and how long it may take to answer.
#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace morvane {

// How long a printer may take no byte, or a command take to finish its job, before it counts as
// not on line. A spooler such as lp hands a job over in well under a second and a printer takes
// a line at once; ten seconds is beyond both, and short for a user waiting at the screen.
inline constexpr std::chrono::seconds standard_printer_patience{10};

// Where "lpt1:" goes: the MORVANE_PRINTER setting, or "lpt1.prn" in the current directory; and
// how long it may take to answer, MORVANE_PRINTER_WAIT in seconds.
struct printer_setting {
  enum class kind { path, command };
  kind how = kind::path;
  std::string path;                  // for a path
  std::vector<std::string> command;  // for "|command args": program and arguments
  std::string configured;            // the setting as given, which messages name
  std::chrono::milliseconds patience = standard_printer_patience;
  static printer_setting from_environment();
  static printer_setting parse(std::string_view setting);
};

}  // namespace morvane
