/*
 * Puts the fixed labels of the running totals into the upper pane and writes amounts and markers
 * beside them. Each show function touches one column of the given row, so values can be replaced
 * without redrawing labels. The order of the label arrays must match the numbers in panel_row.
 */
#include "summary_panel.h"

#include <array>

#include "layout.h"
#include "picture.h"

namespace morvane::income {

namespace {

// Left labels fill columns 5 to 30, ten-character amounts 32 to 41, and markers start at 43, so
// none overlaps another.
constexpr int amount_column = 32;
constexpr int marker_column = 43;
constexpr int criterion_column = 67;

constexpr std::array<std::string_view, 8> left_labels{
    "Total Income             :", "Less Adjustments         :", "Adjusted Gross Income    :",
    "less Itemized Deductions :", "  or Standard Deduction  :", "less     Exemptions      :",
    "Taxable Income           :", "Estimate of Tax Needed   :",
};

constexpr std::array<std::string_view, 5> criterion_labels{
    " 2.0% Limit    :", " 7.5% Limit    :", "10.0% Limit    :",
    "Each Exemption :", "IRA Maximum    :",
};

}  // namespace

void draw_summary_panel(console& screen) {
  for (std::size_t line = 0; line < left_labels.size(); ++line) {
    screen.show_at(2 + static_cast<int>(line), 5, left_labels[line]);
  }
  screen.show_at(2, 52, "1987 Estimate Criteria");
  // These labels take rows 3 to 7; rows 8 and 9 belong to the pension and filing status texts.
  for (std::size_t line = 0; line < criterion_labels.size(); ++line) {
    screen.show_at(3 + static_cast<int>(line), panel_text_column, criterion_labels[line]);
  }
}

void show_panel_amount(console& screen, int row, amount value) {
  screen.show_at(row, amount_column, format_picture(amount_picture, {value}));
}

void show_panel_criterion(console& screen, int row, amount value) {
  screen.show_at(row, criterion_column, format_picture(amount_picture, {value}));
}

void show_ira_maximum(console& screen, amount value) {
  // The two leading blanks keep this picture ten characters wide, so the decimal points line up
  // with the other criteria.
  screen.show_at(panel_row::ira_maximum, criterion_column, format_picture("  #,###.##", {value}));
}

void show_panel_marker(console& screen, int row, std::string_view marker) {
  screen.show_at(row, marker_column, marker);
}

void clear_summary_panel(console& screen) {
  clear_upper_pane(screen, false);
}

}  // namespace morvane::income
