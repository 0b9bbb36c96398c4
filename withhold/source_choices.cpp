#include "source_choices.h"

#include <cstddef>

namespace morvane::withhold {

const pay_period_entry& pay_period_of(const withholding_values& values) {
  return pay_periods.at(static_cast<std::size_t>(values.pay_period - 1));
}

const marital_entry& marital_choice_of(const withholding_values& values) {
  return marital_choices.at(static_cast<std::size_t>(values.marital_choice - 1));
}

bool has_fixed_period_count(int pay_period) {
  return pay_period == 7 || pay_period == 8;
}

}  // namespace morvane::withhold
