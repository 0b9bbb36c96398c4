// MVWITHLD given income sources as a CSV file: one estimate row each, in input order however many
// jobs, a refused row named without losing the others, a misspelt column refused with the
// nearest name.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "suite_in_terminal.h"

namespace morvane::e2e {
namespace {

struct batch_run {
  // Stays -1 unless the child exits normally, so a run killed by a signal cannot match an expected
  // exit code.
  int status = -1;
  std::string out;
  std::string err;
};

// A folder of its own for the files of one test, removed after it.
struct scratch_folder {
  std::filesystem::path path;
  // mkdtemp writes the unique letters over the six X's in place, so it needs the string's own
  // writable buffer.
  scratch_folder() {
    std::string name = (std::filesystem::temp_directory_path() / "mvwithld-batch-XXXXXX").string();
    if (::mkdtemp(name.data()) != nullptr) path = name;
  }
  ~scratch_folder() {
    // The overload taking an error code reports a failed removal there instead of throwing out of
    // the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
  // A copy would remove the same folder a second time, perhaps while the first owner still uses
  // it.
  scratch_folder(const scratch_folder&) = delete;
  scratch_folder& operator=(const scratch_folder&) = delete;
  std::string read(const std::string& name) const {
    // A file that cannot be opened reads as empty text.
    std::ostringstream text;
    text << std::ifstream(path / name, std::ios::binary).rdbuf();
    return text.str();
  }
};

// mvwithld with `arguments`, its output and errors caught in files of `folder`.
batch_run mvwithld(std::vector<std::string> arguments, const scratch_folder& folder) {
  // The program's name goes in before the pointers are collected: inserting afterwards could move
  // the strings and leave argv pointing at freed memory.
  arguments.insert(arguments.begin(), "mvwithld");
  std::vector<char*> argv;
  for (std::string& word : arguments) argv.push_back(word.data());
  argv.push_back(nullptr);
  // The paths are built before the fork, so the child has only system calls left to make.
  const std::string program = (built_programs / "mvwithld").string();
  const std::string out = (folder.path / "out").string();
  const std::string err = (folder.path / "err").string();
  const pid_t child = ::fork();
  // If execv returns, the child leaves through _exit with 127, without flushing or cleaning up
  // what it shares with the test process.
  if (child == 0) {
    const int out_file = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int err_file = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::dup2(out_file, STDOUT_FILENO);
    ::dup2(err_file, STDERR_FILENO);
    ::execv(program.c_str(), argv.data());
    ::_exit(127);
  }
  int status = 0;
  batch_run ended;
  if (::waitpid(child, &status, 0) == child && WIFEXITED(status)) {
    ended.status = WEXITSTATUS(status);
  }
  ended.out = folder.read("out");
  ended.err = folder.read("err");
  return ended;
}

const std::string header =
    "source_name,marital_status,exemptions,pay_period,total_pay,additional_tax,period_count,"
    "accumulate,goal_tax,accumulated_amount\n";

TEST(WithholdAnswersBatch, EstimatesEachSourceInInputOrderAndNamesTheRefusedOnes) {
  scratch_folder folder;
  const batch_run listed = mvwithld({"--answer-names"}, folder);
  EXPECT_EQ(listed.status, 0);
  EXPECT_EQ(listed.out.rfind("source_name\tEnter Income Source Name:\n", 0), 0U) << listed.out;
  // One line for each of the ten columns in the header above.
  EXPECT_EQ(std::count(listed.out.begin(), listed.out.end(), '\n'), 10);

  std::string input = header;
  // Pay periods go round 1 to 8 while the pay grows: row 0 has period 1 and pay 200, row 399 has
  // period 8 and pay 4190.
  for (int row = 0; row < 400; ++row) {
    input += "Source " + std::to_string(row) + ",1,1," + std::to_string(row % 8 + 1) + "," +
             std::to_string(200 + row * 10) + ",,,Y,5000,\n";
  }
  // The 401st row after the header, which is not counted; its marital status 4 is the answer
  // refused.
  input += "Bad,4,1,1,300,,,,,\n";
  std::ofstream(folder.path / "sources.csv", std::ios::binary) << input;
  const std::string file = (folder.path / "sources.csv").string();
  const batch_run alone = mvwithld({"--answers", file, "--jobs", "1"}, folder);
  const batch_run together = mvwithld({"--answers=" + file, "--jobs=8"}, folder);
  EXPECT_EQ(alone.status, 1);
  EXPECT_EQ(together.status, 1);
  // Eight jobs must give the same bytes as one, whichever row is finished first.
  EXPECT_EQ(together.out, alone.out);
  EXPECT_EQ(alone.err,
            "mvwithld: row 401, column marital_status: Enter the corresponding NUMBER from the "
            "menu!\n");
  // The first two amounts add up to the pay of source 0: 36.54 + 163.46 = 200.
  EXPECT_EQ(alone.out.rfind("source_name,allowance_amount,taxable_wages,regular_withholding,"
                            "extra_requested,extra_tax,total_withholding,total_times_periods,"
                            "period_percent,accumulated_amount,accumulated_percent,extra_for_goal,"
                            "extra_for_goal_paydays\nSource 0,36.54,163.46,",
                            0),
            0U)
      << alone.out.substr(0, 400);
  EXPECT_NE(alone.out.find("\nSource 399,"), std::string::npos);
  const std::string refused_line =
      "\nerror,401,marital_status,Enter the corresponding NUMBER from the menu!\n";
  // Without this the subtraction below could wrap round on a short output.
  ASSERT_GT(alone.out.size(), refused_line.size());
  EXPECT_EQ(alone.out.substr(alone.out.size() - refused_line.size()), refused_line);

  std::ofstream(folder.path / "misspelt.csv", std::ios::binary) << "source_name,goal_taxes\nA,1\n";
  const batch_run misspelt =
      mvwithld({"--answers", (folder.path / "misspelt.csv").string()}, folder);
  // A refused row ends in status 1 with the other rows written; a refused header ends in 2 with no
  // output at all.
  EXPECT_EQ(misspelt.status, 2);
  EXPECT_EQ(misspelt.out, "");
  EXPECT_EQ(misspelt.err.rfind("mvwithld: column 2 'goal_taxes' is not an answer's name; the "
                               "nearest is 'goal_tax'",
                               0),
            0U)
      << misspelt.err;
}

}  // namespace
}  // namespace morvane::e2e
