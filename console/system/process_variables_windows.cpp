// The C runtime's copy of the variables, which it passes on to the Windows ones as well.
#include "process_variables.h"

#include <cstdlib>

namespace morvane {

void set_process_variable(const char* name, const std::optional<std::string>& value) {
  // An empty value unsets: Windows keeps no variable set to nothing.
  ::_putenv_s(name, value ? value->c_str() : "");
}

char* const* process_variables() {
  return _environ;
}

}  // namespace morvane
