// The page MVWITHLD prints for the worked example: ACME TOOL paying 300 a week at single rates
// with one exemption and no extra tax, extended over 52 weeks; line by line without the line
// ends, the form feed last.
#pragma once

#include <string>
#include <vector>

namespace morvane::golden {

inline std::vector<std::string> weekly_source_page(const std::string& date) {
  return {
      std::string(27, ' ') + "MORVANE ESTIMATE SUMMARY",
      std::string(18, ' ') + "WITHHOLDING TAX ESTIMATE - as of " + date,
      "",
      "",
      "         Employer:  ACME TOOL" + std::string(42, ' '),
      "",
      "         Withholding Criteria that this estimate is based on:",
      "            Single Rates.",
      "            1 exemptions are used for withholding purposes.",
      "            Using Weekly pay period rates.",
      "            Extending one pay period withholdings through 52 periods",
      "            300.00 total pay each pay period.",
      "            No additional tax withheld each pay period.",
      "",
      "",
      "         Estimate for a single pay period:",
      "            Regular withholdings                                  36.32",
      "            Extra tax to be withheld                               0.00",
      "               Total for a single pay period                      36.32",
      "",
      "",
      "         Extended through 52 pay periods:",
      "            Regular tax for 52 pay periods                     1,888.59",
      "            Extra tax to be withheld for 52 pay periods            0.00",
      "               Total withholding for 52 pay periods            1,888.59",
      "",
      "",
      "",
      std::string(23, ' ') + "End of this withholding estimate",
      "\f",
  };
}

}  // namespace morvane::golden
