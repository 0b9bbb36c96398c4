/*
 * Types whole households into the income program, or hands a single answer straight to an
 * answers_record, and checks the CSV file that is left. The rows are read back under one header
 * line and held against the summary file of the run that wrote them, against the typed answers, or
 * byte by byte. Injected failures, a second writer and prepared files set the conditions, each in
 * scratch folders of its own.
 */
#include "answers_record.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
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

#include "answers_row.h"
#include "csv_line.h"
#include "csv_reader.h"
#include "errors.h"
#include "feed_console.h"
#include "file_lock.h"
#include "files.h"
#include "income_program.h"
#include "interviewed_households.h"
#include "memory_console.h"
#include "posix_io.h"
#include "program_run.h"
#include "recording_console.h"
#include "screen_fixture.h"

namespace morvane::income {
namespace {

using testing::answered;
using testing::couple_with_everything;
using testing::fields_of;
using testing::head_of_household_with_a_child;
using testing::household;
using testing::pause;
using testing::single_with_wages;

// The household typed into the program recording its answers, a printed summary asked for, with
// `more` typed before the print question: the summary file it leaves.
std::string recorded_summary(const household& lines, answers_record& record,
                             const testing::script& more = {}) {
  testing::scratch_directory folder;
  files disk{folder.path(), printer_setting::parse("")};
  // The same record must go to the screen here and to run_income below, so that the answers noted
  // and the run appended belong together.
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

// Feeds the text to the reader through a callback that hands out up to `room` bytes and moves `at`
// on by what it copied. At the end of the text copy gives 0 bytes; it would throw only for a place
// past the end.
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
    // The name must be one of answer_names: for an unknown one find gives the end, an index one
    // past the last cell. A name given twice keeps its later text.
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
  // Looked up afresh at each use, since an insert may invalidate iterators got before it. The
  // first line of the name is the one found.
  const auto at = [&](std::string_view name) {
    return std::find_if(lines.begin(), lines.end(),
                        [&](const answered& line) { return line.name == name; });
  };
  at("dependents")->text = "0";
  // The 0 draws the warning, and the 2 typed at its pause becomes the count, so the dependents
  // cell ends as 2.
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
  // One record object takes all four runs in turn, so an answer left over from an earlier
  // household would show in a later row.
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
    // The recorded row goes back in as a row of an answers file would, and must give the 59 saved
    // values. The header is row 0, so row 1 belongs to saved[0].
    const batch::answers_outcome outcome = estimate_of_row(names, records[row]);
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
  // A single household never reaches this question, so its cell stays empty.
  EXPECT_EQ(cell("spouse_65_or_older"), "");
}

// Makes the first write or the first open fail and checks both ways out: a trapped error shows its
// message and the append is tried again, while another error stops the program with its code and
// the file's name.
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
      // The counter moves only when the kind of step matches, so just the first such step fails:
      // it sees 0 and gets the code, and the retry sees 1 and goes through.
      return step.what == each.what && failures++ == 0 ? each.code : 0;
    });
    testing::scratch_directory run_folder;
    files disk{run_folder.path(), printer_setting::parse("")};
    recording_console<memory_console> screen(record);
    testing::script steps;
    for (const answered& line : single_with_wages) steps.push_back({line.asks, line.text});
    // The trap's message comes ahead of the print question, because the row is appended before
    // that question is asked.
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
      // The open failed before the file was made, so none may be left behind.
      EXPECT_FALSE(std::filesystem::exists(file));
      continue;
    }
    EXPECT_EQ(end.way, testing::program_end::how::ended) << testing::end_text(end);
    const std::vector<std::vector<std::string>> records = records_of(folder.read("answers.csv"));
    // The header and one row: the failed try must leave neither a part of a row nor a second
    // header.
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[1], record_row_of(single_with_wages));
  }
}

// The writer holding the file is waited for, and the header it wrote meanwhile is not written
// again.
TEST(AnswersRecord, AnAppendWaitsForTheWriterHoldingTheFile) {
  testing::scratch_directory folder;
  const std::filesystem::path file = folder.path() / "answers.csv";
#ifdef _WIN32
  const int holder =
      ::_wopen(file.c_str(), _O_WRONLY | _O_APPEND | _O_CREAT | _O_BINARY, _S_IREAD | _S_IWRITE);
#else
  const int holder = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
#endif
  ASSERT_GE(holder, 0);
  // Locked before the thread and the append start, so the append cannot get to the file first.
  ASSERT_TRUE(lock_now(holder));
  const std::string header = batch::csv_line(answer_names());
  std::thread other_writer([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    std::size_t sent = 0;
    // The header is written while the lock is still held; the close after it lets the waiting
    // append in.
    EXPECT_EQ(write_all(holder, header, sent), 0);
    ::close(holder);
  });
  answers_record record(file);
  record.took("wages", "30000");
  memory_console screen;
  const auto started = std::chrono::steady_clock::now();
  record.append_run(screen);
  const auto waited = std::chrono::steady_clock::now() - started;
  other_writer.join();
  // The thread's 200 ms may begin before the clock is first read, so 150 ms is asked for, which
  // leaves 50 ms of slack.
  EXPECT_GE(waited, std::chrono::milliseconds(150));
  std::vector<std::string> row(answer_names().size());
  row[static_cast<std::size_t>(*answer_number(interview_answer_names, "wages"))] = "30000";
  EXPECT_EQ(folder.read("answers.csv"), header + batch::csv_line(row));
}

// The file found decides what goes before the row, or that no row goes in at all: --answers
// reads every row of the file under its first line.
TEST(AnswersRecord, AnAppendFitsTheRowToTheFileFound) {
  const std::string header = batch::csv_line(answer_names());
  const std::string unended = header.substr(0, header.size() - 1);
  std::vector<std::string> cells(answer_names().size());
  // A reference into cells, so setting it twice gives two full rows: `earlier` with 41000 and
  // `row` with 30000.
  std::string& wages =
      cells[static_cast<std::size_t>(*answer_number(interview_answer_names, "wages"))];
  wages = "41000";
  const std::string earlier = batch::csv_line(cells);
  wages = "30000";
  const std::string row = batch::csv_line(cells);
  const std::string hand_written = "filing_status,dependents,wages,interest\n1,0,30000,0\n";
  struct file_case {
    std::string found;
    std::optional<std::string> after;  // the file after the append; none when it is refused
  };
  // An empty file gets the header first, a whole header just the row, and a last line cut short
  // gets its line end before the row. A header ended by CR LF is taken as it stands. Four files
  // are refused: other columns, one column more, one column fewer, and a header that is not the
  // first line.
  for (const file_case& each : {
           file_case{"", header + row},
           file_case{header, header + row},
           file_case{header + earlier, header + earlier + row},
           file_case{unended, header + row},
           file_case{header + earlier.substr(0, earlier.size() - 1), header + earlier + row},
           file_case{unended + "\r\n" + earlier, unended + "\r\n" + earlier + row},
           file_case{hand_written, std::nullopt},
           file_case{unended + ",interest\n", std::nullopt},
           file_case{unended.substr(0, unended.rfind(',')) + "\n", std::nullopt},
           file_case{earlier + header, std::nullopt},
       }) {
    testing::scratch_directory folder;
    const std::filesystem::path file = folder.path() / "answers.csv";
    // Binary mode keeps the line ends as given on Windows too. The temporary stream closes at the
    // end of this statement, so the bytes are in the file before the append looks at it.
    std::ofstream(file, std::ios::binary) << each.found;
    answers_record record(file);
    record.took("wages", "30000");
    memory_console screen;
    std::optional<fatal_error> refused;
    try {
      record.append_run(screen);
    } catch (const fatal_error& error) {
      refused = error;
    }
    if (each.after) {
      EXPECT_FALSE(refused) << each.found;
      EXPECT_EQ(folder.read("answers.csv"), *each.after) << each.found;
      continue;
    }
    ASSERT_TRUE(refused) << each.found;
    // A file with the wrong header is refused under the same code as a path that is no plain file,
    // and below it must still hold the bytes it had.
    EXPECT_EQ(refused->code, error_code::not_a_file);
    EXPECT_EQ(refused->subject, file.string());
    EXPECT_EQ(folder.read("answers.csv"), each.found);
  }
}

}  // namespace
}  // namespace morvane::income
