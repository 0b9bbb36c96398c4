// The process's own variables, which only the settings read at the start and this file touch:
// written for a hand-over just before the exec, and passed on to a printer command.
#pragma once

#include <optional>
#include <string>

namespace morvane {

// Sets the variable of that name to the value, or unsets it for nothing; a variable_setter.
void set_process_variable(const char* name, const std::optional<std::string>& value);

// The process's variables as a program it starts gets them.
char* const* process_variables();

}  // namespace morvane
