// MVWITHLD's first form for one income source as named steps, shared by the withholding
// estimator's tests, its fault sweep and the end-to-end tests.
#pragma once

#include <string>

#include "answer_steps.h"

namespace morvane::scripted {

// The answers of the first form; by default weekly pay of 300 at single rates with 1 exemption,
// no extra tax, over the whole year.
struct source_answers {
  std::string name = "ACME TOOL";
  std::string marital = "1";
  std::string exemptions = "1";
  std::string period = "1";
  std::string pay = "300";
  std::string extra = "";
  std::string periods = "";  // not asked for annual and daily pay
};

inline script first_form(const source_answers& source = {}) {
  script steps{
      {"Enter Income Source Name", source.name},
      {"Enter your Marital Status", source.marital},
      {"number of exemptions used for Withholding", source.exemptions},
      {"Enter the Payroll Period", source.period},
      {"total pay for the Payroll Period", source.pay},
      {"additional tax you wish to withhold", source.extra},
  };
  if (source.period != "7" && source.period != "8") {
    steps.push_back({"number of pay periods this estimate is for", source.periods});
  }
  return steps;
}

inline const script weekly_300 = first_form();

}  // namespace morvane::scripted
