/*
 * Builds a printer_setting from the two printer variables. read gets both through the lookup it is
 * given, leaves the first to parse and checks the second itself, so a bad wait ends in a
 * refused_setting and no setting is returned. parse goes by the first character alone and neither
 * opens the path nor starts the command.
 */
#include "printer_setting.h"

#include <charconv>
#include <string>
#include <system_error>
#include <utility>

#include "joined.h"

namespace morvane {

namespace {

bool is_blank(char character) {
  return character == ' ' || character == '\t';
}

}  // namespace

// The base is built before the members, so the message copies variable_name before it is moved
// from.
refused_setting::refused_setting(std::string variable_name, std::string given,
                                 std::string_view allowed_values)
    : std::runtime_error(variable_name + " is not " + std::string(allowed_values)),
      variable(std::move(variable_name)),
      value(std::move(given)),
      allowed(allowed_values) {}

printer_setting printer_setting::read(const variable_lookup& variable) {
  const char* setting = variable("MORVANE_PRINTER");
  // An unset variable is parsed like an empty one.
  printer_setting parsed = parse(setting == nullptr ? "" : setting);
  if (const char* wait = variable("MORVANE_PRINTER_WAIT")) {
    const std::string_view seconds(wait);
    int value = 0;
    const auto [stop, failure] =
        std::from_chars(seconds.data(), seconds.data() + seconds.size(), value);
    // Comparing stop with the end refuses trailing text: "12s" yields 12 but stops at the s. An
    // empty or overflowing number sets failure.
    if (failure != std::errc{} || stop != seconds.data() + seconds.size() || value < 1 ||
        value > longest_printer_patience.count()) {
      throw refused_setting(
          "MORVANE_PRINTER_WAIT", wait,
          joined("whole seconds from 1 to ", std::to_string(longest_printer_patience.count())));
    }
    parsed.patience = std::chrono::seconds(value);
  }
  return parsed;
}

printer_setting printer_setting::parse(std::string_view setting) {
  printer_setting parsed;
  parsed.configured = setting.empty() ? "lpt1.prn" : setting;
  if (setting.empty()) {
    parsed.path = "lpt1.prn";
  } else if (setting.front() == '|') {
    parsed.how = kind::command;
    std::size_t at = 1;
    while (at < setting.size()) {
      while (at < setting.size() && is_blank(setting[at])) ++at;
      const std::size_t start = at;
      while (at < setting.size() && !is_blank(setting[at])) ++at;
      // After trailing blanks the last pass finds no word, and this test keeps an empty one out.
      if (at > start) parsed.command.emplace_back(setting.substr(start, at - start));
    }
  } else {
    parsed.path = setting;
  }
  return parsed;
}

}  // namespace morvane
