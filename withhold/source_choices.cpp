/*
 * Turns a pay period or marital choice, numbered from 1, into its table row counted from 0; at()
 * throws std::out_of_range for a number outside the table.
 */
#include "source_choices.h"

#include <cstddef>

namespace morvane::withhold {

const pay_period_entry& entry_of(rules::pay_period period) {
  return pay_periods.at(static_cast<std::size_t>(static_cast<int>(period) - 1));
}

const marital_entry& entry_of(rules::marital_choice choice) {
  return marital_choices.at(static_cast<std::size_t>(static_cast<int>(choice) - 1));
}

bool has_fixed_period_count(rules::pay_period period) {
  return period == rules::pay_period::annual || period == rules::pay_period::daily_or_miscellaneous;
}

}  // namespace morvane::withhold
