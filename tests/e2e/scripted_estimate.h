// A short income tax estimate typed into the real MVINCOME: a single filer with one exemption
// and wages of 30000, every other question declined or left empty. Its tax, and its goal, is
// that of a taxable income of 30000 - 2540 - 1900 = 25560: 4,900.80.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "pty_session.h"

namespace morvane::e2e {

// From the filing status question to the last answer before the tax is computed.
inline const std::vector<std::string_view> answers_up_to_the_tax{
    "1", "",      "", "1", "",       // filing status, 65, blind, dependents, pension plan
    "",  "30000", "", "",  "",  "",  // income banner, wages, interest, dividends, refunds, gate
    "",  "",      "", "",  "n", "",  // adjustments banner, three amounts, IRA gate, its pause
    "",  "n",                        // itemized banner and gate
};

// From the credits banner to the last answer before the print question.
inline const std::vector<std::string_view> answers_after_the_tax{
    "",  "", "", "",      // credits banner, care, elderly, other credits
    "",  "", "", "", "",  // other taxes banner and its four questions for a single filer
    "n", "",              // payments declined, and the pause after them
};

// Types each answer with Enter, and waits for the key wait that follows it.
inline void answer_each(pty_session& session, const std::vector<std::string_view>& answers) {
  for (std::string_view answer : answers) {
    session.send(std::string(answer) + "\r");
    session.wait_for_key_wait();
  }
}

}  // namespace morvane::e2e
