/*
 * The pause comes before both clears, so the notice stays readable until it is answered.
 */
#include "notice_places.h"

namespace morvane::withhold {

void pause_under_notice(console& screen, int column) {
  standalone_pause(screen, notice_pause_row, notice_pause_column);
  clear_to_frame(screen, notice_row, column);
  clear_to_frame(screen, notice_pause_row, notice_pause_column);
}

}  // namespace morvane::withhold
