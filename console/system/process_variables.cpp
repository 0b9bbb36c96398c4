/*
 * Changes the process's environment through setenv and unsetenv, and hands out the live array, not
 * a copy.
 */
#include "process_variables.h"

#include <cstdlib>

extern char** environ;

namespace morvane {

void set_process_variable(const char* name, const std::optional<std::string>& value) {
  if (value) {
    ::setenv(name, value->c_str(), 1);
  } else {
    ::unsetenv(name);
  }
}

char* const* process_variables() {
  return environ;
}

}  // namespace morvane
