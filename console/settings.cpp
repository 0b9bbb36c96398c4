#include "settings.h"

#include <unistd.h>

#include <cstdlib>

namespace morvane {

settings read_settings() {
  const variable_lookup variable = [](const char* name) -> const char* {
    return std::getenv(name);
  };
  const char* terminal_type = variable("TERM");
  const char* program_path = variable("PATH");
  return {.terminal = {.handed_over = read_hand_over(variable, ::getpid()),
                       .key_wait = read_key_wait_hook(variable),
                       .terminal_type = terminal_type != nullptr ? terminal_type : ""},
          .printer = printer_setting::read(variable),
          .program_path =
              program_path != nullptr ? std::optional<std::string>(program_path) : std::nullopt};
}

}  // namespace morvane
