/*
 * Decides which goal percentages may stand on the status panel and writes or blanks them. The
 * limit is computed from the picture itself, so the checks follow its width. The estimate's own
 * share gates the rows, and a second check on each value catches a sum that has grown too wide.
 */
#include "goal_percentages.h"

#include <string_view>

#include "law_1987.h"
#include "layout.h"
#include "number.h"
#include "picture.h"
#include "status_panel.h"
#include "withholding_goal.h"

namespace morvane::withhold {

namespace {

// The largest whole number a picture of digit positions alone holds.
constexpr double widest_whole_number(std::string_view picture) {
  // For "####%" the positions build 9, 99, 999 and 9999; the percent sign adds nothing.
  double widest = 0;
  for (const char position : picture) {
    if (position == '#') widest = widest * 10 + 9;
  }
  return widest;
}

constexpr double widest_percent = widest_whole_number(percent_picture);

}  // namespace

bool shows_goal_percentages(amount goal_tax, amount period_percent) {
  return rules::has_goal(goal_tax) && period_percent < widest_percent;
}

bool shows_accumulated_percent(amount goal_tax, amount period_percent, amount accumulated_amount) {
  return shows_goal_percentages(goal_tax, period_percent) && accumulated_amount > 0;
}

bool fits_percent_picture(amount percent) {
  // Rounded first, because 9999.4 still fits four digits as 9999.
  return round_to_integer(percent) <= widest_percent;
}

void show_goal_percent(console& screen, int row, bool shown, amount percent) {
  if (shown && fits_percent_picture(percent)) {
    screen.show_at(row, percent_field_column, format_picture(percent_picture, {percent}));
  } else {
    clear_span(screen, {row, percent_field_column, static_cast<int>(percent_picture.size())});
  }
}

void show_percentage_status(console& screen, amount goal_tax,
                            const rules::withholding_result& estimate) {
  const bool shown = shows_goal_percentages(goal_tax, estimate.period_percent);
  show_goal_percent(screen, panel_row::total_times_periods, shown, estimate.period_percent);
  show_goal_percent(screen, panel_row::goal_tax, shown, rules::goal_percent);
}

}  // namespace morvane::withhold
