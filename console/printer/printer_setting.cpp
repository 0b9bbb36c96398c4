#include "printer_setting.h"

#include <optional>
#include <string>
#include <utility>

#include "joined.h"
#include "names.h"
#include "variable_number.h"

namespace morvane {

#ifdef _WIN32
constexpr bool on_windows = true;
// "lpt1.prn" is the parallel port on Windows, in any folder: the file needs a name no device has.
const std::string_view standard_printer_file = "printer.prn";
#else
constexpr bool on_windows = false;
const std::string_view standard_printer_file = "lpt1.prn";
#endif

namespace {

bool is_separator(char character) {
  return character == '\\' || character == '/';
}

// Windows' own devices, whose names stand for them in every folder.
bool is_device_name(std::string_view name) {
  for (std::string_view device : {"CON", "PRN", "AUX", "NUL"}) {
    if (same_name(name, device)) return true;
  }
  return name.size() == 4 &&
         (same_name(name.substr(0, 3), "COM") || same_name(name.substr(0, 3), "LPT")) &&
         name[3] >= '1' && name[3] <= '9';
}

bool is_blank(char character) {
  return character == ' ' || character == '\t' || character == '\n';
}

// The words of a command as a shell splits them, with its quotes and backslashes and nothing
// else: no variable, pattern or tilde is expanded, since no shell runs it. Nothing for a quote
// left open, which no command can be started from.
std::optional<std::vector<std::string>> shell_words(std::string_view command) {
  std::vector<std::string> words;
  std::string word;
  bool in_word = false;  // a quoted empty word ("") is a word too
  for (std::size_t at = 0; at < command.size(); ++at) {
    const char character = command[at];
    // A backslash before a line end joins the lines, leaving nothing of either.
    if (character == '\\' && at + 1 < command.size() && command[at + 1] == '\n') {
      ++at;
      continue;
    }
    if (is_blank(character)) {
      if (in_word) words.push_back(std::move(word));
      word.clear();
      in_word = false;
      continue;
    }
    in_word = true;
    if (character == '\\') {
      // A backslash keeps the next character as it is; one at the very end stands for itself.
      word += at + 1 == command.size() ? character : command[++at];
    } else if (character == '\'') {
      const std::size_t closing = command.find('\'', at + 1);
      if (closing == std::string_view::npos) return std::nullopt;
      word += command.substr(at + 1, closing - at - 1);
      at = closing;
    } else if (character == '"') {
      for (++at;; ++at) {
        if (at == command.size()) return std::nullopt;
        const char inside = command[at];
        if (inside == '"') break;
        // Between double quotes a backslash quotes only these, as in a shell.
        if (inside == '\\' && at + 1 < command.size() &&
            std::string_view("\\\"$`\n").find(command[at + 1]) != std::string_view::npos) {
          if (command[++at] != '\n') word += command[at];
        } else {
          word += inside;
        }
      }
    } else {
      word += character;
    }
  }
  if (in_word) words.push_back(std::move(word));
  return words;
}

}  // namespace

refused_setting::refused_setting(std::string variable_name, std::string given,
                                 std::string_view allowed_values)
    : std::runtime_error(variable_name + " is not " + std::string(allowed_values)),
      variable(std::move(variable_name)),
      value(std::move(given)),
      allowed(allowed_values) {}

printer_setting printer_setting::read(const variable_lookup& variable) {
  const char* setting = variable("MORVANE_PRINTER");
  printer_setting parsed = parse(setting == nullptr ? "" : setting);
  if (const char* wait = variable("MORVANE_PRINTER_WAIT")) {
    const std::optional<long long> value =
        number_in_range(wait, 1, longest_printer_patience.count());
    if (!value) {
      throw refused_setting(
          "MORVANE_PRINTER_WAIT", wait,
          joined("whole seconds from 1 to ", std::to_string(longest_printer_patience.count())));
    }
    parsed.patience = std::chrono::seconds(*value);
  }
  return parsed;
}

printer_setting printer_setting::parse(std::string_view setting) {
  printer_setting parsed;
  parsed.configured = setting.empty() ? standard_printer_file : setting;
  if (setting.empty()) {
    parsed.path = standard_printer_file;
  } else if (setting.front() == '|') {
    parsed.how = kind::command;
    // A command left empty, or with a quote left open, is a printer that cannot start.
    parsed.command = shell_words(setting.substr(1)).value_or(std::vector<std::string>{});
  } else {
    parsed.path = setting;
  }
  return parsed;
}

page_text printer_setting::text_for(page_text terminal_text) const {
  if (on_windows && how == kind::path && names_windows_device(path))
    return page_text::code_page_437;
  return terminal_text;
}

bool names_windows_device(std::string_view path) {
  if (path.size() >= 4 && is_separator(path[0]) && is_separator(path[1]) && path[2] == '.' &&
      is_separator(path[3])) {
    return true;
  }
  if (path.size() > 2 && is_separator(path[0]) && is_separator(path[1])) {
    // \\server\share, and nothing below the share: a shared printer.
    std::string_view rest = path.substr(2);
    while (!rest.empty() && is_separator(rest.back())) rest.remove_suffix(1);
    int separators = 0;
    for (std::size_t at = 0; at < rest.size(); ++at) {
      if (!is_separator(rest[at])) continue;
      if (at == 0 || is_separator(rest[at - 1])) return false;
      ++separators;
    }
    return separators == 1;
  }
  // The last name of the path, without a drive, up to its first dot or colon, less the spaces
  // that end it: c:\out\lpt1 .txt is the port.
  std::string_view name = path;
  if (name.size() >= 2 && name[1] == ':') name.remove_prefix(2);
  for (std::size_t at = name.size(); at > 0; --at) {
    if (is_separator(name[at - 1])) {
      name.remove_prefix(at);
      break;
    }
  }
  name = name.substr(0, name.find_first_of(".:"));
  while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
  return is_device_name(name);
}

}  // namespace morvane
