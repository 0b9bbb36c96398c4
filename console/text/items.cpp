/*
 * Turns items into their characters through a visitor with one overload for each kind, and works
 * out the tab that centres a text.
 */
#include "items.h"

#include "number.h"

namespace morvane {

namespace {

struct item_characters {
  std::string operator()(const std::string& text) const { return text; }
  std::string operator()(amount number) const { return number_text(number); }
  std::string operator()(const tab_to&) const { return {}; }
  std::string operator()(const picture& shown) const {
    return format_picture(shown.form, shown.values);
  }
};

}  // namespace

tab_to centred_on_printed_line(std::string_view text) {
  constexpr int printed_line_width = 80;
  // A text of 75 characters gives 2.5, which rounds to column 3.
  const double free_half = (printed_line_width - static_cast<int>(text.size())) * 0.5;
  return {static_cast<int>(round_to_integer(free_half))};
}

std::string item_text(const item& shown) {
  return std::visit(item_characters{}, shown);
}

}  // namespace morvane
