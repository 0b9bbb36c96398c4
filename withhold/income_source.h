// The answers that describe one income source, kept from one estimate to the next of a run.
#pragma once

#include <string>

#include "amount.h"
#include "withholding_choices.h"

namespace morvane::withhold {

struct income_source {
  std::string source_name;
  // The two choices are whole numbers: fractions are refused when they are answered.
  rules::marital_choice marital_choice{};
  amount exemptions = 0;
  rules::pay_period pay_period{};
  amount total_pay = 0;
  // As typed, or as the last computation lowered it to fit the pay: an estimate that keeps the
  // additional tax keeps the lowered one.
  amount extra_requested = 0;
  amount period_count = 0;
};

}  // namespace morvane::withhold
