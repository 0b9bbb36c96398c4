#include "answers_row.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "adjustment_questions.h"
#include "answers_record.h"
#include "credit_questions.h"
#include "csv_line.h"
#include "csv_reader.h"
#include "errors.h"
#include "files.h"
#include "filing_questions.h"
#include "income_program.h"
#include "income_questions.h"
#include "itemized_questions.h"
#include "memory_console.h"
#include "other_tax_questions.h"
#include "payment_questions.h"
#include "program_run.h"
#include "recording_console.h"
#include "screen_fixture.h"

namespace morvane::income {
namespace {

const std::string pause = "Press enter to continue";

// One line of a household's interview: the answer's name (none for a pause), a text the
// question shows on its row, and the line typed.
struct answered {
  std::string_view name;
  std::string asks;
  std::string text;
};
using household = std::vector<answered>;

struct cells {
  std::vector<std::string_view> names;
  std::vector<std::string> texts;
};

cells row_of(const household& lines) {
  cells row;
  for (const answered& line : lines) {
    if (line.name.empty()) continue;
    row.names.push_back(line.name);
    row.texts.push_back(line.text);
  }
  return row;
}

row_outcome estimate_of(const cells& row) {
  return estimate_of_row(row.names, row.texts);
}

// The fields of the summary file, in file order.
std::vector<std::string> fields_of(const std::string& file) {
  std::vector<std::string> fields(1);
  for (std::size_t at = 0; at < file.size(); ++at) {
    if (file.compare(at, 2, "\r\n") == 0) {
      if (at + 2 < file.size()) fields.emplace_back();
      ++at;
    } else if (file[at] == ',') {
      fields.emplace_back();
    } else {
      fields.back() += file[at];
    }
  }
  return fields;
}

// The household typed into the program, a printed summary asked for: the summary file it leaves.
std::string interviewed_summary(const household& lines) {
  testing::program_run run;
  testing::scratch_directory folder;
  files disk{folder.path(), printer_setting::parse("")};
  testing::script steps;
  for (const answered& line : lines) steps.push_back({line.asks, line.text});
  steps.push_back({"print a summary of this estimate", "y"});
  steps.push_back({pause, ""});
  run.answers(steps);
  run.run_steps([&] { run_income(run.screen, disk); });
  EXPECT_EQ(run.handed_to, "MVPRINT");
  return folder.read("mvest.tmp");
}

// A single filer with wages only, every other question declined or left empty.
const household single_with_wages{
    {"filing_status", "Enter the filing status you will use", "1"},
    {"taxpayer_65_or_older", "Will you be 65 or older", ""},
    {"taxpayer_blind", "legally blind", ""},
    {"dependents", "how many dependents will you claim", "1"},
    {"pension_covered", "company pension plan", ""},
    {"", pause, ""},
    {"wages", "amount of wages, salaries, and tips", "30000"},
    {"interest_income", "total amount of interest income", ""},
    {"dividend_income", "total amount of dividend income", ""},
    {"state_refunds", "state/local tax refunds", ""},
    {"has_other_income", "any other sources of income", ""},
    {"", pause, ""},
    {"keogh", "Keogh contribution", ""},
    {"savings_penalty", "savings penalty", ""},
    {"alimony_paid", "alimony paid", ""},
    {"plans_ira", "make IRA contributions", "n"},
    {"", pause, ""},
    {"", pause, ""},
    {"itemizes", "itemize deductions", "n"},
    {"", pause, ""},
    {"has_care_expenses", "child or dependent care", ""},
    {"has_elderly_credit", "Elderly & Disabled tax credit", ""},
    {"has_other_credits", "other income tax credits", ""},
    {"", pause, ""},
    {"has_credit_recapture", "investment credits to recapture", ""},
    {"has_tips", "tip income not reported", ""},
    {"has_ira_penalty", "penalty taxes on your IRA", ""},
    {"adds_other_taxes", "include other taxes in this estimate", ""},
    {"includes_payments", "include any of these payments", "n"},
    {"", pause, ""},
};

// A couple with nearly every question reached: other income with a limited capital loss and
// taxed benefits, a spousal IRA over its maximum, itemized deductions with two casualties, all
// three credits, self-employment and tips taxes, and payments.
const household couple_with_everything{
    {"filing_status", "Enter the filing status you will use", "2"},
    {"taxpayer_65_or_older", "Will you be 65 or older", "y"},
    {"spouse_65_or_older", "Will your spouse be 65", "n"},
    {"taxpayer_blind", "legally blind", ""},
    {"spouse_blind", "Spouse qualify as legally blind", "Y"},
    {"dependents", "how many dependents will you claim", "3"},
    {"pension_covered", "company pension plan", "yes"},
    {"", pause, ""},
    {"wages", "amount of wages, salaries, and tips", "41234.56"},
    {"interest_income", "total amount of interest income", "1200"},
    {"dividend_income", "total amount of dividend income", "300"},
    {"state_refunds", "state/local tax refunds", ""},
    {"has_other_income", "any other sources of income", "y"},
    {"alimony_received", "alimony actually received", ""},
    {"business_income", "business income or loss", "-1500.5"},
    {"capital_gain", "net Capital gains & losses", "-5000"},
    {"", pause, ""},
    {"capital_gain_distributions", "Capital gain distributions", ""},
    {"other_gains", "other gains or losses", ""},
    {"pension_ira_distributions", "fully taxable pensions", ""},
    {"other_pensions", "other pensions, or rollovers", ""},
    {"rents_royalties", "rents, royalties, partnerships", "8000"},
    {"farm_income", "farming activities", ""},
    {"unemployment_comp", "Unemployment Compensation", ""},
    {"social_security_benefits", "social security benefits received", "9000"},
    {"", pause, ""},
    {"other_income", "any other income", ""},
    {"", pause, ""},
    {"keogh", "Keogh contribution", ""},
    {"savings_penalty", "savings penalty", ""},
    {"alimony_paid", "alimony paid", ""},
    {"plans_ira", "make IRA contributions", ""},
    {"separate_iras", "separate IRA's", "n"},
    {"spousal_ira", "nonworking' spouse", "y"},
    {"ira_planned", "IRA contributions you plan to make", "2500"},
    {"", pause, ""},
    {"", pause, ""},
    {"", pause, ""},
    {"itemizes", "itemize deductions", ""},
    {"medical_expenses", "medical expenses", "5000"},
    {"state_local_income_taxes", "State and Local income taxes", "2000"},
    {"real_estate_taxes", "Real Estate taxes", "1500"},
    {"other_taxes_paid", "Other taxes for 1987", ""},
    {"mortgage_interest", "Home Mortgage interest", "6000"},
    {"other_interest", "Credit card", "1000"},
    {"contributions", "your contributions", "500"},
    {"employee_business_expenses", "Employee Business Expenses", ""},
    {"misc_expenses", "Miscellaneous Expenses", "700"},
    {"casualty_losses", "Casualty losses in 1987", "5000"},
    {"casualty_events", "separate Casualty losses", "2"},
    {"moving_expenses", "Moving Expenses", ""},
    {"", pause, ""},
    {"", pause, ""},
    {"has_care_expenses", "child or dependent care", "y"},
    {"care_dependents", "dependents the credit is based on", "1"},
    {"care_expenses", "employment related expenses", "3000"},
    {"", pause, ""},
    {"has_elderly_credit", "Elderly & Disabled tax credit", "y"},
    {"elderly_credit", "Elderly and Disabled tax credit <0>", "100"},
    {"", pause, ""},
    {"has_other_credits", "other income tax credits", "y"},
    {"other_credits", "all other credits for which you qualify", "50"},
    {"", pause, ""},
    {"", pause, ""},
    {"adds_self_employment_tax", "added to your other income taxes", ""},
    {"self_employment_earnings", "earnings subject to self-employment tax", "6499.5"},
    {"social_security_earnings", "your social security earnings", "41234.56"},
    {"", pause, ""},
    {"spouse_self_employment_earnings", "spouses earnings subject", "300"},
    {"spouse_social_security_earnings", "spouses social security earnings", ""},
    {"", pause, ""},
    {"has_credit_recapture", "investment credits to recapture", "n"},
    {"has_tips", "tip income not reported", "y"},
    {"tips", "tips not reported to your employer", "800"},
    {"tips_other_income", "other income subject to social security", "0"},
    {"", pause, ""},
    {"spouse_has_tips", "spouse have tip income", ""},
    {"has_ira_penalty", "penalty taxes on your IRA", ""},
    {"adds_other_taxes", "include other taxes in this estimate", "y"},
    {"added_other_taxes", "other taxes to add to this estimate", "25"},
    {"", pause, ""},
    {"includes_payments", "include any of these payments", "y"},
    {"", pause, ""},
    {"has_tax_withheld", "amounts withheld from your pay", "y"},
    {"tax_withheld", "withheld from your check for 1987 taxes", "4000"},
    {"", pause, ""},
    {"has_estimated_payments", "made any estimated tax payments", "n"},
    {"has_excess_ss", "excess social security withholdings", "y"},
    {"excess_ss_earnings", "earnings subject to social security", "50000"},
    {"", pause, ""},
    {"spouse_has_excess_ss", "spouse have excess social security", ""},
    {"", pause, ""},
};

// A head of household on a low income with a child at home: the earned income credit; an amount
// with a comma counts as 0, and any answer but no makes a single filer 65.
const household head_of_household_with_a_child{
    {"filing_status", "Enter the filing status you will use", "3"},
    {"taxpayer_65_or_older", "Will you be 65 or older", "maybe"},
    {"taxpayer_blind", "legally blind", ""},
    {"dependents", "how many dependents will you claim", "2"},
    {"pension_covered", "company pension plan", "N"},
    {"", pause, ""},
    {"wages", "amount of wages, salaries, and tips", "9000"},
    {"interest_income", "total amount of interest income", "1,500"},
    {"dividend_income", "total amount of dividend income", ""},
    {"state_refunds", "state/local tax refunds", ""},
    {"has_other_income", "any other sources of income", ""},
    {"", pause, ""},
    {"keogh", "Keogh contribution", ""},
    {"savings_penalty", "savings penalty", ""},
    {"alimony_paid", "alimony paid", ""},
    {"plans_ira", "make IRA contributions", "no"},
    {"", pause, ""},
    {"", pause, ""},
    {"itemizes", "itemize deductions", "N"},
    {"", pause, ""},
    {"has_care_expenses", "child or dependent care", ""},
    {"has_elderly_credit", "Elderly & Disabled tax credit", ""},
    {"has_other_credits", "other income tax credits", ""},
    {"", pause, ""},
    {"has_credit_recapture", "investment credits to recapture", ""},
    {"has_tips", "tip income not reported", ""},
    {"has_ira_penalty", "penalty taxes on your IRA", ""},
    {"adds_other_taxes", "include other taxes in this estimate", ""},
    {"includes_payments", "include any of these payments", "N"},
    {"dependent_child", "dependent child living at your home", "y"},
    {"", pause, ""},
};

const std::vector<const household*> households{&single_with_wages, &couple_with_everything,
                                               &head_of_household_with_a_child};

TEST(AnswersRow, GivesTheSummaryFileTheInterviewLeaves) {
  for (const household* each : households) {
    const std::vector<std::string> interviewed = fields_of(interviewed_summary(*each));
    const row_outcome row = estimate_of(row_of(*each));
    EXPECT_EQ(row.refusal, "");
    EXPECT_TRUE(row.unreached.empty());
    ASSERT_EQ(interviewed.size(), 59u);
    EXPECT_EQ(row.values, interviewed) << "household " << each->front().text;
  }
}

// The rows are worked out on threads of their own at once, and each still gives its own values.
TEST(AnswersRow, RowsOnSeveralThreadsAtOnceKeepTheirOwnValues) {
  std::vector<std::vector<std::string>> alone;
  for (const household* each : households) alone.push_back(estimate_of(row_of(*each)).values);
  std::vector<std::vector<std::string>> together(households.size());
  std::vector<std::thread> threads;
  for (std::size_t index = 0; index < households.size(); ++index) {
    threads.emplace_back([&, index] {
      const cells row = row_of(*households[index]);
      for (int round = 0; round < 50; ++round) together[index] = estimate_of(row).values;
    });
  }
  for (std::thread& each : threads) each.join();
  EXPECT_EQ(together, alone);
}

// The names, in the order the households meet them, stand in that order among the names.
TEST(AnswersRow, NamesFollowTheOrderTheInterviewAsksIn) {
  const std::span<const std::string_view> names = answer_names();
  for (const household* each : households) {
    std::size_t last = 0;
    for (const answered& line : *each) {
      if (line.name.empty()) continue;
      const auto found = std::find(names.begin(), names.end(), line.name);
      ASSERT_NE(found, names.end()) << line.name;
      const auto place = static_cast<std::size_t>(found - names.begin());
      EXPECT_GE(place, last) << line.name;
      last = place;
    }
  }
}

TEST(AnswersRow, EveryQuestionHasANameAndEveryNameAPrompt) {
  const std::span<const std::string_view> names = answer_names();
  for (const auto& listed :
       {every_filing_question(), every_income_question(), every_adjustment_question(),
        every_itemized_question(), every_credit_question(), every_other_tax_question(),
        every_payment_question()}) {
    for (const question* asked : listed) {
      EXPECT_NE(std::find(names.begin(), names.end(), asked->name), names.end()) << asked->prompt;
    }
  }
  for (std::string_view name : names) {
    EXPECT_FALSE(answer_prompt(name).empty()) << name;
    EXPECT_EQ(std::count(names.begin(), names.end(), name), 1) << name;
  }
  EXPECT_EQ(answer_prompt("filing_status"),
            "Enter the filing status you will use on your 1987 return:");
  EXPECT_EQ(answer_prompt("ira_planned"),
            "Enter the total IRA contributions you plan to make for 1987 <0>:");
  EXPECT_EQ(answer_prompt("no_such_answer"), "");
}

cells with(const household& lines, std::string_view name, const std::string& text) {
  cells row = row_of(lines);
  const auto found = std::find(row.names.begin(), row.names.end(), name);
  if (found == row.names.end()) {
    row.names.push_back(name);
    row.texts.push_back(text);
  } else {
    row.texts[static_cast<std::size_t>(found - row.names.begin())] = text;
  }
  return row;
}

TEST(AnswersRow, AnAnswerTheInterviewRefusesEndsTheRowWithItsMessage) {
  const std::string status = "Please enter the MENU number that matches your filing status!";
  const std::string dependents =
      "If you cannot claim yourself for tax purposes this program will not provide a good "
      "estimate.  You should enter at least 1 for yourself and add 1 more for each other "
      "dependent you can claim on your return.";
  const std::string yes_or_no = "No help here - answer either Yes or No.";
  const std::string help = "\"?\" asks for this question's help; it is no answer.";
  struct refused_case {
    std::string_view name;
    std::string text;
    std::string message;
  };
  for (const refused_case& each : {
           refused_case{"filing_status", "7", status},
           refused_case{"filing_status", "", status},
           refused_case{"dependents", "-1", dependents},
           refused_case{"dependents", "0", dependents},
           refused_case{"dependents", "", dependents},
           refused_case{"includes_payments", "", yes_or_no},
           refused_case{"includes_payments", "maybe", yes_or_no},
           refused_case{"wages", "?", help},
       }) {
    const row_outcome row = estimate_of(with(single_with_wages, each.name, each.text));
    EXPECT_EQ(row.refused_name, each.name) << each.text;
    EXPECT_EQ(row.refusal, each.message) << each.name << " " << each.text;
    EXPECT_TRUE(row.values.empty()) << each.name;
  }
  // Where "?" has no help it is an answer like another: a planned contribution of 0.
  const row_outcome planned = estimate_of(with(couple_with_everything, "ira_planned", "?"));
  EXPECT_EQ(planned.refusal, "");
  EXPECT_EQ(planned.values.size(), 59u);
}

TEST(AnswersRow, CellsOfQuestionsNeverReachedAreListedAndChangeNothing) {
  cells row = with(single_with_wages, "spouse_65_or_older", "y");
  row.names.push_back("itemizes_not");
  row.texts.push_back("y");
  row.names.push_back("business_income");
  row.texts.push_back("5000");
  row.names.push_back("separate_iras");
  row.texts.push_back("");
  const row_outcome outcome = estimate_of(row);
  std::vector<std::string_view> unreached;
  for (const unreached_answer& each : outcome.unreached) unreached.push_back(each.name);
  EXPECT_EQ(unreached, (std::vector<std::string_view>{"spouse_65_or_older", "business_income",
                                                      "itemizes_not"}));
  EXPECT_EQ(outcome.values, estimate_of(row_of(single_with_wages)).values);
}

// The household typed into the program recording its answers, a printed summary asked for, with
// `more` typed before the print question: the summary file it leaves.
std::string recorded_summary(const household& lines, answers_record& record,
                             const testing::script& more = {}) {
  testing::scratch_directory folder;
  files disk{folder.path(), printer_setting::parse("")};
  recording_console<memory_console> screen(record);
  testing::script steps;
  for (const answered& line : lines) steps.push_back({line.asks, line.text});
  steps.insert(steps.end(), more.begin(), more.end());
  steps.push_back({"print a summary of this estimate", "y"});
  steps.push_back({pause, ""});
  testing::answer_script script;
  script.add(screen, steps);
  const testing::program_end end =
      testing::run_to_the_end([&] { run_income(screen, disk, &record); });
  EXPECT_EQ(end, (testing::program_end{testing::program_end::how::handed_over, "MVPRINT", 0, ""}));
  return folder.read("mvest.tmp");
}

std::vector<std::vector<std::string>> records_of(const std::string& text) {
  std::size_t at = 0;
  batch::csv_reader reader([&](char* into, std::size_t room) {
    const std::size_t taken = text.copy(into, room, at);
    at += taken;
    return static_cast<std::ptrdiff_t>(taken);
  });
  std::vector<std::vector<std::string>> records;
  while (const std::optional<batch::csv_record> record = reader.next()) {
    EXPECT_EQ(record->error, "");
    records.push_back(record->cells);
  }
  return records;
}

// The cells a household's row holds, in the order of the names.
std::vector<std::string> record_row_of(const household& lines) {
  const std::span<const std::string_view> names = answer_names();
  std::vector<std::string> cells(names.size());
  for (const answered& line : lines) {
    if (line.name.empty()) continue;
    cells[static_cast<std::size_t>(std::find(names.begin(), names.end(), line.name) -
                                   names.begin())] = line.text;
  }
  return cells;
}

// Help asked for, a refused answer typed again, a count typed at the warning's pause, and cells
// that need quoting: the row holds the answers taken.
household retyped_single() {
  household lines = single_with_wages;
  lines.insert(lines.begin(), {"filing_status", "Enter the filing status you will use", "7"});
  const auto at = [&](std::string_view name) {
    return std::find_if(lines.begin(), lines.end(),
                        [&](const answered& line) { return line.name == name; });
  };
  at("dependents")->text = "0";
  lines.insert(at("dependents") + 1, {"", pause, "2"});
  at("taxpayer_blind")->text = "not \"really\", no";
  lines.insert(at("wages"),
               {{"wages", "amount of wages, salaries, and tips", "?"}, {"", pause, ""}});
  return lines;
}

TEST(AnswersRecord, RowsRecordedGiveTheSummariesTheInterviewSaved) {
  testing::scratch_directory folder;
  const std::filesystem::path file = folder.path() / "answers.csv";
  { std::ofstream{file}; }  // an empty file gets the header too
  answers_record record(file);
  std::vector<std::vector<std::string>> saved;
  const household retyped = retyped_single();
  for (const household* each :
       {&single_with_wages, &couple_with_everything, &head_of_household_with_a_child, &retyped}) {
    saved.push_back(fields_of(recorded_summary(*each, record)));
  }
  const std::vector<std::vector<std::string>> records = records_of(folder.read("answers.csv"));
  ASSERT_EQ(records.size(), saved.size() + 1);
  const std::span<const std::string_view> names = answer_names();
  EXPECT_EQ(records[0], std::vector<std::string>(names.begin(), names.end()));
  for (std::size_t row = 1; row < records.size(); ++row) {
    const row_outcome outcome = estimate_of_row(names, records[row]);
    EXPECT_EQ(outcome.refusal, "") << row;
    EXPECT_TRUE(outcome.unreached.empty()) << row;
    ASSERT_EQ(saved[row - 1].size(), 59u);
    EXPECT_EQ(outcome.values, saved[row - 1]) << "row " << row;
  }
  // The retyped household's row holds the answers taken, as typed.
  const std::vector<std::string>& last = records.back();
  const auto cell = [&](std::string_view name) {
    return last[static_cast<std::size_t>(std::find(names.begin(), names.end(), name) -
                                         names.begin())];
  };
  EXPECT_EQ(cell("filing_status"), "1");
  EXPECT_EQ(cell("dependents"), "2");
  EXPECT_EQ(cell("wages"), "30000");
  EXPECT_EQ(cell("taxpayer_blind"), "not \"really\", no");
  EXPECT_EQ(cell("taxpayer_65_or_older"), "");
  EXPECT_EQ(cell("spouse_65_or_older"), "");
}

TEST(AnswersRecord, AFailedAppendGoesThroughTheErrorTrap) {
  struct fault_case {
    file_step::kind what;
    int code;
    bool trapped;  // retried after the trap's message; else the standard error report
  };
  for (const fault_case& each :
       {fault_case{file_step::kind::write, error_code::permission_denied, true},
        fault_case{file_step::kind::open, error_code::too_many_files, true},
        fault_case{file_step::kind::open, error_code::device_io_error, false}}) {
    testing::scratch_directory folder;
    const std::filesystem::path file = folder.path() / "answers.csv";
    int failures = 0;
    answers_record record(file, [&](const file_step& step) {
      EXPECT_EQ(step.name, file.string());
      return step.what == each.what && failures++ == 0 ? each.code : 0;
    });
    testing::scratch_directory run_folder;
    files disk{run_folder.path(), printer_setting::parse("")};
    recording_console<memory_console> screen(record);
    testing::script steps;
    for (const answered& line : single_with_wages) steps.push_back({line.asks, line.text});
    if (each.trapped) steps.push_back({"Press enter when corrected", ""});
    steps.push_back({"print a summary of this estimate", "n"});
    steps.push_back({"", "4"});
    testing::answer_script script;
    script.add(screen, steps);
    const testing::program_end end =
        testing::run_to_the_end([&] { run_income(screen, disk, &record); });
    if (!each.trapped) {
      EXPECT_EQ(end, (testing::program_end{testing::program_end::how::stopped, "", each.code,
                                           file.string()}));
      EXPECT_FALSE(std::filesystem::exists(file));
      continue;
    }
    EXPECT_EQ(end.way, testing::program_end::how::ended) << testing::end_text(end);
    const std::vector<std::vector<std::string>> records = records_of(folder.read("answers.csv"));
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[1], record_row_of(single_with_wages));
  }
}

// The writer holding the file is waited for, and the header it wrote meanwhile is not written
// again.
TEST(AnswersRecord, AnAppendWaitsForTheWriterHoldingTheFile) {
  testing::scratch_directory folder;
  const std::filesystem::path file = folder.path() / "answers.csv";
  const int holder = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
  ASSERT_GE(holder, 0);
  ASSERT_EQ(::flock(holder, LOCK_EX), 0);
  const std::string header = batch::csv_line(answer_names());
  std::thread other_writer([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(::write(holder, header.data(), header.size()), static_cast<ssize_t>(header.size()));
    ::close(holder);
  });
  answers_record record(file);
  record.took("wages", "30000");
  memory_console screen;
  const auto started = std::chrono::steady_clock::now();
  record.append_run(screen);
  const auto waited = std::chrono::steady_clock::now() - started;
  other_writer.join();
  EXPECT_GE(waited, std::chrono::milliseconds(150));
  std::vector<std::string> row(answer_names().size());
  row[static_cast<std::size_t>(*answer_number("wages"))] = "30000";
  EXPECT_EQ(folder.read("answers.csv"), header + batch::csv_line(row));
}

}  // namespace
}  // namespace morvane::income
