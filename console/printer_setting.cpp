// Reading the printer setting from the environment: a path or a command, and its patience.
#include <charconv>
#include <cstdlib>
#include <system_error>

#include "printer_setting.h"

namespace morvane {

namespace {

bool is_blank(char character) {
  return character == ' ' || character == '\t';
}

}  // namespace

printer_setting printer_setting::from_environment() {
  const char* setting = std::getenv("MORVANE_PRINTER");
  printer_setting parsed = parse(setting == nullptr ? "" : setting);
  // Whole seconds from 1 to an hour; anything else keeps the standard patience.
  if (const char* wait = std::getenv("MORVANE_PRINTER_WAIT")) {
    const std::string_view seconds(wait);
    int value = 0;
    const auto [stop, failure] =
        std::from_chars(seconds.data(), seconds.data() + seconds.size(), value);
    if (failure == std::errc{} && stop == seconds.data() + seconds.size() && value >= 1 &&
        value <= 3600) {
      parsed.patience = std::chrono::seconds(value);
    }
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
      if (at > start) parsed.command.emplace_back(setting.substr(start, at - start));
    }
  } else {
    parsed.path = setting;
  }
  return parsed;
}

}  // namespace morvane
