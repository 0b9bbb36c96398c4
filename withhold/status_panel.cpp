#include "status_panel.h"

#include <string>

#include "layout.h"
#include "picture.h"
#include "sized_picture.h"

namespace morvane::withhold {

namespace {

struct panel_label {
  int row;
  int column;
  std::string_view text;
};

constexpr panel_label labels[] = {
    {2, 5, "Income Source     :"},     {4, 5, "Marital Status    :"},
    {4, 40, "Regular Withholdings :"}, {5, 5, "Exemptions        :"},
    {5, 40, "Extra Amount Desired :"}, {6, 5, "Payroll Period    :"},
    {6, 40, "Total Withholdings   :"}, {7, 5, "Total Pay Amount  :"},
    {7, 40, " Total times Periods :"}, {8, 5, "Extra to Withhold :"},
    {8, 40, "Total Needed for 87  :"}, {9, 5, "Number of Periods :"},
    {9, 40, " Accumulated Amount  :"},
};

constexpr sized_picture exemptions_pictures[] = {{10, "#"}, {100, "##"}, {any_larger, "###"}};
constexpr sized_picture pay_pictures[] = {
    {100, "##.##"}, {1000, "###.##"}, {10000, "#,###.##"}, {any_larger, "###,###.##"}};

}  // namespace

void show_panel_labels(console& screen) {
  for (const panel_label& label : labels) screen.show_at(label.row, label.column, label.text);
}

void show_answer_field(console& screen, const answer_field& field, std::string_view text) {
  clear_span(screen, {field.row, answer_field_column, field.width});
  screen.show_at(field.row, answer_field_column, text);
}

void show_panel_amount(console& screen, int row, amount value) {
  screen.show_at(row, amount_field_column, format_picture(panel_amount_picture, {value}));
}

std::string_view exemptions_picture(amount exemptions) {
  return picture_by_size(exemptions_pictures, exemptions);
}

std::string_view pay_picture(amount total_pay) {
  return picture_by_size(pay_pictures, total_pay);
}

void blank_source_values(console& screen) {
  clear_to_frame(screen, 2, answer_field_column);
  for (int row = 4; row <= 9; ++row) clear_span(screen, {row, answer_field_column, 15});
  for (int row = 4; row <= 6; ++row) clear_span(screen, {row, 62, 12});
  clear_to_frame(screen, 7, 62);
}

}  // namespace morvane::withhold
