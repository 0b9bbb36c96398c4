/*
 * Puts a message on the screen, pauses, and then clears the rows used; the clearing has to follow
 * the pause, or the user would lose the message too early.
 */
#include "adjusting_pauses.h"

#include "summary_panel.h"

namespace morvane::income {

namespace {

constexpr int message_column = 21;
constexpr int pause_column = 29;

}  // namespace

void show_goal(console& screen, amount goal_tax) {
  show_panel_amount(screen, panel_row::tax_needed, goal_tax);
}

void adjusting_pause(console& screen, int message_row) {
  screen.show_at(message_row, message_column, adjusting_message);
  standalone_pause(screen, message_row + 1, pause_column);
  // The frame stands at column 79, so the width is 79 - 21 = 58, which clears columns 21 to 78.
  clear_span(screen, {message_row, message_column, 79 - message_column});
  clear_to_frame(screen, message_row + 1, pause_column);
}

void message_pause(console& screen, const placed_text& message, int message_cleared_from,
                   int row_13_cleared_from) {
  screen.show_at(message.row, message.column, message.text);
  standalone_pause(screen, 13, pause_column);
  clear_span(screen, {message.row, message_cleared_from, 79 - message_cleared_from});
  clear_to_frame(screen, 13, row_13_cleared_from);
}

}  // namespace morvane::income
