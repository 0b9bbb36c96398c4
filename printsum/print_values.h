// Everything MVPRINT works with, from reading the summary file to the hand-over.
#pragma once

#include <string>

#include "amount.h"
#include "summary_record.h"

namespace morvane::printsum {

struct print_values {
  summary_record summary;
  std::string status_text;     // the filing status words of the status line
  amount allowance_count = 0;  // how many age and blindness additions are present
  std::string answer;          // the line typed to start the printing; its content is ignored
};

}  // namespace morvane::printsum
