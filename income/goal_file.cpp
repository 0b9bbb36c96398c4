/*
 * Writes the goal tax as the sole value of its file, with opening, writing and closing trapped
 * separately so that a failure in one does not repeat the others.
 */
#include "goal_file.h"

#include "income_trap.h"

namespace morvane::income {

namespace {

constexpr int goal_file_number = 1;

}  // namespace

void write_goal_file(console& screen, files& disk, amount goal_tax) {
  trapped_step(screen, income_trap,
               [&] { disk.open_file(goal_file_name, file_mode::output, goal_file_number); });
  trapped_step(screen, income_trap, [&] { disk.write_values(goal_file_number, {goal_tax}); });
  trapped_step(screen, income_trap, [&] { disk.close_file(goal_file_number); });
}

}  // namespace morvane::income
