#include "settings.h"

#include <langinfo.h>
#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace morvane {

namespace {

// The locale's character set decides, as it does for the terminal's glyphs, whether the
// user's text goes to the page in UTF-8.
page_text page_text_of_locale() {
  std::setlocale(LC_CTYPE, "");
  return std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0 ? page_text::utf8
                                                         : page_text::code_page_437;
}

}  // namespace

settings read_settings() {
  const variable_lookup variable = [](const char* name) -> const char* {
    return std::getenv(name);
  };
  const char* terminal_type = variable("TERM");
  const char* program_path = variable("PATH");
  printer_setting printer = printer_setting::read(variable);
  printer.text = page_text_of_locale();
  return {.terminal = {.handed_over = read_hand_over(variable, ::getpid()),
                       .key_wait = read_key_wait_hook(variable),
                       .terminal_type = terminal_type != nullptr ? terminal_type : ""},
          .printer = std::move(printer),
          .program_path =
              program_path != nullptr ? std::optional<std::string>(program_path) : std::nullopt};
}

}  // namespace morvane
