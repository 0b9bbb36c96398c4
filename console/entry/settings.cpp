#include "settings.h"

#ifndef _WIN32
#include <langinfo.h>
#include <unistd.h>
#endif

#include <clocale>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>

#include "names.h"

namespace morvane {

namespace {

// The locale's name as the C library takes it: the first of these set and not empty.
std::string_view named_locale(const variable_lookup& variable) {
  for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    const char* value = variable(name);
    if (value != nullptr && *value != '\0') return value;
  }
  return {};
}

bool names_utf8(std::string_view locale) {
  const std::string lowered = in_lower_case(locale);
  return lowered.find("utf-8") != std::string::npos || lowered.find("utf8") != std::string::npos;
}

}  // namespace

charset charset_of_locale(const variable_lookup& variable, std::string_view library_codeset) {
  if (library_codeset == "UTF-8" || names_utf8(named_locale(variable))) return charset::utf8;
  const char* terminal_type = variable("TERM");
  if (terminal_type == nullptr || *terminal_type == '\0' ||
      std::string_view(terminal_type) == "dumb") {
    return charset::ascii;
  }
  return charset::line_drawing;
}

settings read_settings() {
  const variable_lookup variable = [](const char* name) -> const char* {
    return std::getenv(name);
  };
#ifdef _WIN32
  // The console's cells take every character as itself, as a UTF-8 terminal does; what a
  // hand-over leaves stays in the process, with the terminal, and is no variable.
  const charset characters = charset::utf8;
  hand_over_state handed_over = read_hand_over();
#else
  std::setlocale(LC_CTYPE, "");
  const charset characters = charset_of_locale(variable, nl_langinfo(CODESET));
  hand_over_state handed_over = read_hand_over(variable, ::getpid());
#endif
  const char* program_path = variable("PATH");
  printer_setting printer = printer_setting::read(variable);
  // One decision for the screen and the page: the user's text goes to the page in UTF-8 when
  // the terminal draws it so (a device on Windows prints code page 437 whatever it is).
  printer.text =
      printer.text_for(characters == charset::utf8 ? page_text::utf8 : page_text::code_page_437);
  return {.terminal = {.handed_over = std::move(handed_over),
                       .key_wait = read_key_wait_hook(variable),
                       .characters = characters},
          .printer = std::move(printer),
          .program_path =
              program_path != nullptr ? std::optional<std::string>(program_path) : std::nullopt};
}

}  // namespace morvane
