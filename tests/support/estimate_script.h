// MVINCOME's questions for a short estimate, answered as a single filer with one exemption and
// wages only, every other question declined or left empty; with wages of 30000 its tax, and its
// goal, is that of a taxable income of 30000 - 2540 - 1900 = 25560: 4,900.80.
#pragma once

#include <string>
#include <vector>

#include "answer_steps.h"

namespace morvane::scripted {

// What a section banner, or a pause after a declined question, waits on.
inline const std::string continue_pause = "Press enter to continue";

// From the filing status question to the last answer before the tax is computed.
inline script up_to_the_tax(const std::string& wages = "30000") {
  return {
      {"Enter the filing status you will use", "1"},
      {"Will you be 65 or older", ""},
      {"legally blind", ""},
      {"how many dependents will you claim", "1"},
      {"company pension plan", ""},
      {continue_pause, ""},  // the income banner
      {"amount of wages, salaries, and tips", wages},
      {"total amount of interest income", ""},
      {"total amount of dividend income", ""},
      {"state/local tax refunds", ""},
      {"any other sources of income", ""},
      {continue_pause, ""},  // the adjustments banner
      {"Keogh contribution", ""},
      {"savings penalty", ""},
      {"alimony paid", ""},
      {"make IRA contributions", "n"},
      {continue_pause, ""},  // the pause after declining the IRA
      {continue_pause, ""},  // the itemized banner
      {"itemize deductions", "n"},
  };
}

inline const script no_credits{
    {continue_pause, ""},  // the credits banner
    {"child or dependent care", ""},
    {"Elderly & Disabled tax credit", ""},
    {"other income tax credits", ""},
};

// For a single filer.
inline const script no_other_taxes{
    {continue_pause, ""},  // the other taxes banner
    {"investment credits to recapture", ""},
    {"tip income not reported", ""},
    {"penalty taxes on your IRA", ""},
    {"include other taxes in this estimate", ""},
};

// A single filer gets no earned income credit.
inline const script no_payments{
    {"include any of these payments", "n"},
    {continue_pause, ""},
};

inline const script no_printed_summary{{"print a summary of this estimate", ""}};

// The summary panel once the tax of this estimate is known: rows 2 to 9 from column 3.
inline const std::vector<std::string> panel_with_the_tax{
    "  Total Income             :  30,000.00 <-       1987 Estimate Criteria     ",
    "  Less Adjustments         :       0.00 <-      2.0% Limit    :     600.00  ",
    "  Adjusted Gross Income    :  30,000.00         7.5% Limit    :   2,250.00  ",
    "  less Itemized Deductions :       0.00 <-     10.0% Limit    :   3,000.00  ",
    "    or Standard Deduction  :   2,540.00 <*     Each Exemption :   1,900.00  ",
    "  less     Exemptions      :   1,900.00        IRA Maximum    :             ",
    "  Taxable Income           :  25,560.00        No Company Pension Plan      ",
    "  Estimate of Tax Needed   :   4,900.80 <=     Single, 1 exemption          ",
};

}  // namespace morvane::scripted
