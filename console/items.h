// The items that show_items puts on the screen and print_items on the printer.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "amount.h"
#include "picture.h"

namespace morvane {

struct tab_to {
  int column;
};

struct picture {
  std::string form;
  std::vector<picture_value> values;
};

using item = std::variant<std::string, amount, tab_to, picture>;

// The characters a text, number or picture item stands for (tab_to stands for none).
std::string item_text(const item& shown);

}  // namespace morvane
