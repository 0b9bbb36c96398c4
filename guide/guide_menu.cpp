#include "guide_menu.h"

#include "menu.h"

namespace morvane::guide {

amount guide_menu(console& screen) {
  menu_form form;
  form.prompt_row = 20;
  form.lowest = 1;
  form.refusal = {22, 22, "Please enter a number from the menu!"};
  form.prompt_clear_column = 27;
  form.clearing = {{12, 18, 61}, {14, 20, 59}, {15, 20, 59},
                   {16, 20, 59}, {17, 20, 59}, {22, 22, 57}};
  return selection_menu(screen, form);
}

}  // namespace morvane::guide
