// The answers that describe one income source, kept from one estimate to the next of a run.
#pragma once

#include <string>

#include "percentage_method.h"

namespace morvane::withhold {

struct income_source {
  std::string name;
  // The two choices in it are whole numbers: fractions are refused when they are answered. Its
  // extra is as typed, or as the last computation lowered it to fit the pay: an estimate that
  // keeps the additional tax keeps the lowered one.
  rules::withholding_criteria criteria;
};

}  // namespace morvane::withhold
