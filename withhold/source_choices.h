// The pay periods and marital choices a source is described by, with the texts each shows in the
// question lists, on the status panel and on the printed estimate.
#pragma once

#include <array>
#include <string_view>

#include "withholding_choices.h"

namespace morvane::withhold {

using rules::pay_period_count;

struct pay_period_entry {
  std::string_view menu_line;
  std::string_view panel_name;
  std::string_view report_name;
  int max_periods;  // 1: the number of periods is fixed and not asked
};

struct marital_entry {
  std::string_view menu_line;
  std::string_view panel_text;
  std::string_view report_text;
  std::string_view exemption_default;
};

inline constexpr std::array<pay_period_entry, pay_period_count> pay_periods{{
    {"1. Weekly Period", "Weekly", "Weekly", 52},
    {"2. Biweekly Period", "Biweekly", "Biweekly", 26},
    {"3. Semimonthly Period", "Semimonthly", "Semimonthly", 24},
    {"4. Monthly Period", "Monthly", "Monthly", 12},
    {"5. Quarterly Pay Period", "Quarterly", "Quarterly", 4},
    {"6. Semiannual Pay Period", "Semiannually", "Semiannual", 2},
    {"7. Annual Pay Period", "Annually", "Annual", 1},
    {"8. Daily or Miscellaneous Pay Period", "Other/Misc", "Daily or Miscellaneous", 1},
}};

inline constexpr int marital_choice_count = 3;
inline constexpr std::array<marital_entry, marital_choice_count> marital_choices{{
    {"1. Single", "Single   ", "Single Rates", "1"},
    {"2. Married", "Married  ", "Married Rates", "2"},
    {"3. Married but withholding at Single (Higher) Rates", "Mar/Single",
     "Married but using Single Rates", "2"},
}};

const pay_period_entry& entry_of(rules::pay_period period);
const marital_entry& entry_of(rules::marital_choice choice);

// Annual and daily pay are estimated for one period, without asking.
bool has_fixed_period_count(rules::pay_period period);

}  // namespace morvane::withhold
