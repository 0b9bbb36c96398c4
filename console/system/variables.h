// The process's variables as the code that reads or writes some of them sees them: by name,
// through a function, so that only the settings read at the start and process_variables touch
// the process's own.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace morvane {

// The value of the variable of that name; nullptr when it is not set.
using variable_lookup = std::function<const char*(const char* name)>;
// Sets the variable of that name to the value, or unsets it for nothing.
using variable_setter =
    std::function<void(const char* name, const std::optional<std::string>& value)>;

}  // namespace morvane
