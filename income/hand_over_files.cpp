#include "hand_over_files.h"

#include "goal_file.h"
#include "income_trap.h"

namespace morvane::income {

namespace {

constexpr int goal_file_number = 1;
constexpr int summary_file_number = 2;

// A failed step is reported and tried again alone, the ones before it standing.
void run_trapped(console& screen, const record_steps& steps) {
  for (const record_step& step : steps) trapped_step(screen, income_trap, step.run);
}

}  // namespace

void write_goal_file(console& screen, files& disk, amount goal_tax) {
  run_trapped(screen, goal_writing_steps(disk, goal_file_number, goal_tax));
}

void write_summary_file(console& screen, files& disk, const summary_record& summary) {
  run_trapped(screen, summary_writing_steps(disk, summary_file_number, summary));
}

}  // namespace morvane::income
