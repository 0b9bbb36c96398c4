/*
 * Describes the guide's estimator menu as constant data and leaves showing, asking, refusing and
 * clearing to the shared selection_menu.
 */
#include "guide_menu.h"

#include "menu.h"

namespace morvane::guide {

namespace {

// Each entry is a row, a first column and a width, and each ends at column 78: 18 + 61 - 1 = 78.
constexpr span guide_menu_clearing[] = {{12, 18, 61}, {14, 20, 59}, {15, 20, 59},
                                        {16, 20, 59}, {17, 20, 59}, {22, 22, 57}};

constexpr menu_form guide_menu_form{
    .shows_suite_title = true,
    .prompt_row = 20,
    .lowest = 1,
    .lowest_limit = limit::included,
    .refusal = {22, 22, "Please enter a number from the menu!"},
    .prompt_clear_column = 27,
    .clearing = guide_menu_clearing,
};

}  // namespace

amount guide_menu(console& screen) {
  return selection_menu(screen, guide_menu_form);
}

}  // namespace morvane::guide
