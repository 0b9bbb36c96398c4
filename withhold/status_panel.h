// The status panel on rows 2 to 9: the answers that describe the source at column 25, the
// withholding worked out from them at column 63 and the percentages of the goal at column 74.
#pragma once

#include <string_view>

#include "amount.h"
#include "console.h"

namespace morvane::withhold {

inline constexpr int answer_field_column = 25;
inline constexpr int amount_field_column = 63;
inline constexpr int percent_field_column = 74;
inline constexpr std::string_view panel_amount_picture = "###,###.##";
inline constexpr std::string_view percent_picture = "####%";

// The rows of the withholding at column 63; the goal's percentages stand beside the last three.
namespace panel_row {
inline constexpr int regular_withholding = 4;
inline constexpr int extra_tax = 5;
inline constexpr int total_withholding = 6;
inline constexpr int total_times_periods = 7;
inline constexpr int goal_tax = 8;
inline constexpr int accumulated_amount = 9;
}  // namespace panel_row

// The field at column 25 of each row, as wide as the widest value it shows.
struct answer_field {
  int row;
  int width;
};
inline constexpr answer_field source_name_field{2, 52};
inline constexpr answer_field marital_field{4, 10};
inline constexpr answer_field exemptions_field{5, 3};
inline constexpr answer_field pay_period_field{6, 12};
inline constexpr answer_field total_pay_field{7, 10};
inline constexpr answer_field extra_field{8, 10};
inline constexpr answer_field period_count_field{9, 2};

void show_panel_labels(console& screen);

// Blanks the field before showing the text, so that no part of a wider value stays beside it.
void show_answer_field(console& screen, const answer_field& field, std::string_view text);
// An amount at column 63 through "###,###.##".
void show_panel_amount(console& screen, int row, amount value);

// The pictures chosen by the size of the value they show.
std::string_view exemptions_picture(amount exemptions);
std::string_view pay_picture(amount total_pay);  // also used for the extra as typed

// A different source: every answer and result goes, except the goal and the accumulated amount.
void blank_source_values(console& screen);

}  // namespace morvane::withhold
