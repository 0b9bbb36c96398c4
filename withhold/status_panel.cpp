/*
 * Draws the labels and values of the status panel and blanks the values when the source changes.
 * Labels are drawn separately from values, and the blanking starts to the right of the labels, so
 * they need not be drawn again. Nothing is remembered here: the console holds what is shown, and
 * the positions come from the header's constants.
 */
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

// The labels here are 19 characters wide and end at column 23, leaving one blank before the
// answers at column 25. Those at column 40 have 22 and end at 61, before the amounts at 63.
constexpr int answer_label_column = 5;
constexpr int amount_label_column = 40;

// In the order they are shown: across each row, then down.
constexpr panel_label labels[] = {
    {source_name_field.row, answer_label_column, "Income Source     :"},
    {marital_field.row, answer_label_column, "Marital Status    :"},
    {panel_row::regular_withholding, amount_label_column, "Regular Withholdings :"},
    {exemptions_field.row, answer_label_column, "Exemptions        :"},
    {panel_row::extra_tax, amount_label_column, "Extra Amount Desired :"},
    {pay_period_field.row, answer_label_column, "Payroll Period    :"},
    {panel_row::total_withholding, amount_label_column, "Total Withholdings   :"},
    {total_pay_field.row, answer_label_column, "Total Pay Amount  :"},
    {panel_row::total_times_periods, amount_label_column, " Total times Periods :"},
    {extra_field.row, answer_label_column, "Extra to Withhold :"},
    {panel_row::goal_tax, amount_label_column, "Total Needed for 87  :"},
    {period_count_field.row, answer_label_column, "Number of Periods :"},
    {panel_row::accumulated_amount, amount_label_column, " Accumulated Amount  :"},
};

// Each bound is the first value too long for its picture: 10 needs a second digit, 100 a third.
// The widest picture matches the field's width of 3.
constexpr sized_picture exemptions_pictures[] = {{10, "#"}, {100, "##"}, {any_larger, "###"}};
constexpr sized_picture pay_pictures[] = {
    {100, "##.##"}, {1000, "###.##"}, {10000, "#,###.##"}, {any_larger, "###,###.##"}};

}  // namespace

void show_panel_labels(console& screen) {
  for (const panel_label& label : labels) screen.show_at(label.row, label.column, label.text);
}

// The width governs only the blanking; the text is shown uncut. A text wider than the field would
// leave its end behind at the next call.
void show_answer_field(console& screen, const answer_field& field, std::string_view text) {
  clear_span(screen, {field.row, answer_field_column, field.width});
  screen.show_at(field.row, answer_field_column, text);
}

// No blanking is needed first, because the picture pads to a fixed ten characters: 5.17 covers an
// earlier 1,200.00 completely.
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
  clear_to_frame(screen, source_name_field.row, answer_field_column);
  for (int row = marital_field.row; row <= period_count_field.row; ++row) {
    // Columns 25 to 39, so the blanking stops right before the amount labels at column 40.
    clear_span(screen, {row, answer_field_column, 15});
  }
  constexpr int amount_start = amount_field_column - 1;  // the blank before each amount
  for (int row = panel_row::regular_withholding; row <= panel_row::total_withholding; ++row) {
    // Columns 62 to 73, which ends before the percentages at column 74.
    clear_span(screen, {row, amount_start, 12});
  }
  // With the goal's percentage beside it.
  clear_to_frame(screen, panel_row::total_times_periods, amount_start);
}

}  // namespace morvane::withhold
