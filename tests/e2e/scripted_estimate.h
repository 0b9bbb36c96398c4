// A short income tax estimate typed into the real MVINCOME: a single filer with one exemption
// and wages of 30000, every other question declined or left empty. Its tax, and its goal, is
// that of a taxable income of 30000 - 2540 - 1900 = 25560: 4,900.80. With it, the summary file
// it saves and the summary printed from that file.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "answer_steps.h"
#include "estimate_script.h"
#include "pty_session.h"
#include "screen_expectations.h"
#include "suite_in_terminal.h"

namespace morvane::e2e {

// From the filing status question to the last answer before the tax is computed.
inline const scripted::script answers_up_to_the_tax = scripted::up_to_the_tax();

// From the credits banner to the last answer before the print question.
inline const scripted::script answers_after_the_tax =
    scripted::joined({scripted::no_credits, scripted::no_other_taxes, scripted::no_payments});

// The printed summary of the scripted estimate, line by line.
inline std::vector<std::string> summary_report(const std::string& date) {
  return {
      std::string(27, ' ') + "MORVANE ESTIMATE SUMMARY",
      std::string(19, ' ') + "1987 TAX YEAR FORECAST - as of " + date,
      "",
      "",
      "          Summary of Filing Status and Exemptions:",
      "             Single Status.",
      "             1 Dependents used for this estimate.",
      "             0 Special Allowances were used (Over 65 or Legally Blind).",
      "             Standard deduction exceeds allowable itemized of      0.00",
      "",
      "          Summary of Income Items:",
      "             Salaries, Wages and Tip Income                   30,000.00 ",
      "                 Total Income                                 30,000.00 ",
      "",
      "",
      "          Adjusted Gross Income                               30,000.00 ",
      "             Less Standard Deduction Allowed                   2,540.00 ",
      "",
      "          Less Allowance for Dependents                        1,900.00 ",
      "",
      "          Taxable Income                                      25,560.00 ",
      "",
      "          1987 Income Tax Estimated (Pay in 1988)              4,900.80 ",
      "            Tax needed to break even for 1987                  4,900.80 ",
      "",
      "",
      "",
      std::string(22, ' ') + "End of Income Tax Summary for 1987",
      "\f",
  };
}

// The 59 fields of the scripted estimate, six lines of 9 and 10.
inline constexpr std::string_view summary_file_text =
    "1,1,0,0,0,0,0,0,2540\r\n"
    "30000,0,0,0,0,0,0,0,0,0\r\n"
    "0,0,0,0,0,0,30000,0,0,0\r\n"
    "0,0,30000,0,0,0,0,0,0,0\r\n"
    "25560,4900.8,0,0,0,0,0,0,0,0\r\n"
    "0,0,0,0,0,0,0,0,1900,4900.8\r\n";

// Types each answer with Enter, and waits for the key wait that follows it.
inline void answer_each(pty_session& session, const std::vector<std::string_view>& answers) {
  for (std::string_view answer : answers) {
    session.send(std::string(answer) + "\r");
    session.wait_for_key_wait();
  }
}
inline void answer_each(pty_session& session, std::initializer_list<std::string_view> answers) {
  answer_each(session, std::vector<std::string_view>(answers));
}

// The same for a named script; each answer is typed only once its question shows on the row
// where the cursor waits, and the script stops at the first that does not.
inline void answer_each(pty_session& session, const scripted::script& answers) {
  for (std::size_t number = 0; number < answers.size(); ++number) {
    const scripted::step& next = answers[number];
    const int row = session.cursor().row;
    ASSERT_TRUE(session.row_text(row).find(next.asks) != std::string::npos)
        << "answer " << number + 1 << " of the script, \"" << next.answer << "\" to \"" << next.asks
        << "\", met row " << row << ":\n"
        << session.screen_text();
    session.send(next.answer + "\r");
    session.wait_for_key_wait();
  }
}

// From the main menu through the scripted estimate, its print question answered yes: mvprint
// waits for Enter to begin printing.
inline void estimate_to_the_print_wait(pty_session& session) {
  session.send("2\r");
  session.wait_for_key_wait();
  answer_each(session, answers_up_to_the_tax);
  answer_each(session, answers_after_the_tax);
  answer_each(session, scripted::script{
                           {"print a summary of this estimate", "y"},
                           {scripted::continue_pause, ""},
                       });
  EXPECT_EQ(text_at(session, 14, 17, 48), "Press enter to begin Printing the 1987 Estimate.");
}

// The suite printing to a file in the scratch folder, MVINCOME chosen at the main menu and the
// scripted estimate answered up to its tax: the credits banner waits.
class EstimateInTerminal : public SuiteInTerminal {
 protected:
  std::filesystem::path printer() const { return scratch_ / "printer.prn"; }

  std::unique_ptr<pty_session> start_the_estimate_up_to_the_tax() {
    session_options options;
    options.environment = {"MORVANE_PRINTER=" + printer().string()};
    auto session = start_at_main_menu(options);
    session->send("2\r");
    session->wait_for_key_wait();
    answer_each(*session, answers_up_to_the_tax);
    return session;
  }
};

}  // namespace morvane::e2e
