// The running totals of an estimate in the upper pane: labels on the left with their amounts at
// column 32, the estimate criteria on the right at column 67, and the markers of column 43.
#pragma once

#include <string_view>

#include "amount.h"
#include "console.h"

namespace morvane::income {

inline constexpr std::string_view amount_picture = "###,###.##";

namespace panel_row {
inline constexpr int total_income = 2;
inline constexpr int adjustments = 3;
inline constexpr int adjusted_gross_income = 4;
inline constexpr int itemized_deductions = 5;
inline constexpr int standard_deduction = 6;
inline constexpr int exemptions = 7;
inline constexpr int taxable_income = 8;
inline constexpr int tax_needed = 9;
// The criteria on the right.
inline constexpr int limit_2_percent = 3;
inline constexpr int limit_7_5_percent = 4;
inline constexpr int limit_10_percent = 5;
inline constexpr int each_exemption = 6;
inline constexpr int ira_maximum = 7;
inline constexpr int pension_plan = 8;
inline constexpr int filing_status = 9;
}  // namespace panel_row

inline constexpr int panel_text_column = 50;  // the pension and filing status texts

// The line whose section is being asked, a finished one, and the deduction chosen.
inline constexpr std::string_view asking_marker = "<=";
inline constexpr std::string_view finished_marker = "<-";
inline constexpr std::string_view chosen_marker = "<*";

void draw_summary_panel(console& screen);
void show_panel_amount(console& screen, int row, amount value);
void show_panel_criterion(console& screen, int row, amount value);
void show_ira_maximum(console& screen, amount value);
void show_panel_marker(console& screen, int row, std::string_view marker);
// Removes the panel at the end of an estimate run.
void clear_summary_panel(console& screen);

}  // namespace morvane::income
