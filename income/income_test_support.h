// Running one section of an estimate on the in-memory console with scripted answers.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "console.h"
#include "estimate_values.h"
#include "memory_console.h"
#include "picture.h"
#include "summary_panel.h"

namespace morvane::testing {

struct section_run {
  memory_console screen;
  income::estimate_values estimate;
  bool waiting = false;  // the section asked for more than the script held

  void answers(const std::vector<std::string_view>& lines) {
    for (std::string_view line : lines) screen.answer(line);
  }

  template <typename Section>
  void run(Section section) {
    try {
      section(screen, estimate);
    } catch (const memory_console::out_of_keys&) {
      waiting = true;
    }
  }

  int cursor_row() const { return screen.shown().cursor_row(); }
  int cursor_column() const { return screen.shown().cursor_column(); }
};

// An amount as the summary panel shows it.
inline std::string panel_amount(amount value) {
  return format_picture(income::amount_picture, {value});
}

}  // namespace morvane::testing
