/*
 * Builds the open, transfer and close steps for the goal file as closures that touch the disk only
 * when run, in list order.
 */
#include "goal_file.h"

namespace morvane {

record_steps goal_writing_steps(files& disk, int number, amount goal_tax) {
  using kind = file_step::kind;
  return {
      {kind::open, [&disk, number] { disk.open_file(goal_file_name, file_mode::output, number); }},
      {kind::write, [&disk, number, goal_tax] { disk.write_values(number, {goal_tax}); }},
      {kind::close, [&disk, number] { disk.close_file(number); }},
  };
}

record_steps goal_reading_steps(files& disk, int number, amount& goal_tax) {
  using kind = file_step::kind;
  // The number lands in the caller's variable when the read step runs; the writing steps instead
  // copy their value when made.
  return {
      {kind::open, [&disk, number] { disk.open_file(goal_file_name, file_mode::input, number); }},
      {kind::read, [&disk, number, &goal_tax] { disk.read_values(number, {&goal_tax}); }},
      {kind::close, [&disk, number] { disk.close_file(number); }},
  };
}

}  // namespace morvane
