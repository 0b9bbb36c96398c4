// The estimator selection menu that the main menu, the user guide and both estimators show,
// each with its own prompt row, accepted range, message and clearing.
#pragma once

#include <span>

#include "amount.h"
#include "console.h"
#include "layout.h"
#include "question.h"

namespace morvane {

// What one program's copy of the menu keeps of its own; each is a constant of its program.
struct menu_form {
  bool shows_suite_title = true;
  int prompt_row = 20;
  // The lowest choice; when excluded, choices must lie above it. The highest is 4.
  double lowest = 1;
  limit lowest_limit = limit::included;
  placed_text refusal;
  help_paragraph help = {};  // none: "?" is refused like any text that is not a number
  // After a valid choice: the prompt row is cleared from here through column 78, then the
  // heading, entry and message rows as listed.
  int prompt_clear_column = 20;
  std::span<const span> clearing = {};
};

// Shows the menu and asks until a choice passes the range check; clears the menu and returns
// the choice as the programs store it.
amount selection_menu(console& screen, const menu_form& form);

}  // namespace morvane
