// How the sections after the tax tell the user that the goal moves: a message with a pause,
// then the new goal in the summary panel.
#pragma once

#include <string_view>

#include "amount.h"
#include "console.h"
#include "layout.h"

namespace morvane::income {

inline constexpr std::string_view adjusting_message = "Adjusting amount of tax you will owe!";

// The goal at its place in the summary panel.
void show_goal(console& screen, amount goal_tax);

// The adjusting message at column 21 of `message_row` and the pause at column 29 of the row
// below, both rows cleared from those columns afterwards.
void adjusting_pause(console& screen, int message_row = question_row);

// A message in place of an adjustment, the pause at row 13, column 29, then the message's row and
// row 13 cleared from the columns given.
void message_pause(console& screen, const placed_text& message, int message_cleared_from,
                   int row_13_cleared_from);

}  // namespace morvane::income
