// The items that show_items puts on the screen and print_items on the printer.
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "amount.h"
#include "picture.h"

namespace morvane {

struct tab_to {
  int column;
};

// The tab that centres `text` (or a picture of that width) on an 80-column printed line; an
// exact half goes to the right.
tab_to centred_on_printed_line(std::string_view text);

struct picture {
  std::string form;
  std::vector<picture_value> values;
};

using item = std::variant<std::string, amount, tab_to, picture>;

// The characters a text, number or picture item stands for (tab_to stands for none).
std::string item_text(const item& shown);

}  // namespace morvane
