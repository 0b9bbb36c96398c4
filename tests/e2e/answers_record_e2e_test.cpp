// MVINCOME started with --record in the terminal: each estimate a row of the file, and --answers
// on that file gives the summary the estimate saves.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "pty_session.h"
#include "screen_expectations.h"
#include "scripted_estimate.h"
#include "suite_in_terminal.h"

namespace morvane::e2e {
namespace {

// What `mvincome --answers file` writes on standard output.
std::string answers_output(const std::filesystem::path& file) {
  // Close-on-exec on both ends lets the program keep only the copy dup2 makes as its standard
  // output, so the read below meets end of file once the program is gone.
  int out[2];
  if (::pipe2(out, O_CLOEXEC) != 0) return {};
  // Built before the fork, so that the child has no string to allocate between fork and exec.
  const std::string program = (built_programs / "mvincome").string();
  const pid_t child = ::fork();
  if (child == 0) {
    ::dup2(out[1], STDOUT_FILENO);
    ::execl(program.c_str(), "mvincome", "--answers", file.c_str(), nullptr);
    ::_exit(127);
  }
  ::close(out[1]);
  std::string text;
  char buffer[4096];
  // Zero is end of file and ends the loop; a read interrupted by a signal is tried again, and
  // another error keeps what came so far.
  for (ssize_t got; (got = ::read(out[0], buffer, sizeof buffer)) != 0;) {
    if (got > 0) text.append(buffer, static_cast<std::size_t>(got));
    if (got < 0 && errno != EINTR) break;
  }
  ::close(out[0]);
  // Waited for only after the pipe is drained: a child with more output than the pipe holds would
  // block in its write and never exit.
  int status = 0;
  ::waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  return text;
}

// "a\nb\n" gives "a" and "b": a final newline adds no empty line, and a last line without one is
// kept.
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = text.find('\n', at);
    lines.push_back(text.substr(at, end - at));
    at = end == std::string::npos ? text.size() : end + 1;
  }
  return lines;
}

TEST_F(SuiteInTerminal, RecordedEstimatesGiveTheirSummariesThroughAnswers) {
  session_options options;
  options.program = built_programs / "mvincome";
  options.arguments = {"--record", "households.csv"};
  auto session = start(options);
  session->wait_for_key_wait();
  // Two estimates in one start, the second from the selection menu.
  for (int estimate = 0; estimate < 2; ++estimate) {
    if (estimate > 0) answer_each(*session, {"2"});
    answer_each(*session, answers_up_to_the_tax);
    answer_each(*session, answers_after_the_tax);
    answer_each(*session, scripted::script{{"print a summary of this estimate", "n"}});
  }
  session->send("4\r");
  const ending ended = session->wait_for_exit();
  EXPECT_EQ(ended.exit_code, 0) << ended;
  expect_modes_restored(*session);

  const std::vector<std::string> recorded = lines_of(file_contents(scratch_ / "households.csv"));
  // One heading and a row for each estimate; fatal, since the rows are indexed below.
  ASSERT_EQ(recorded.size(), 3u);
  EXPECT_TRUE(recorded[0].starts_with("filing_status,")) << recorded[0];
  // Both estimates were given the same answers.
  EXPECT_EQ(recorded[1], recorded[2]);

  // The summary file's lines joined by commas, as one output row.
  std::string saved;
  const std::string_view file_text = summary_file_text;
  for (std::size_t start = 0; start < file_text.size();) {
    const std::size_t end = file_text.find("\r\n", start);
    // The comma goes in before a line, not after it, so "a\r\nb\r\n" becomes "a,b" with none at
    // the end.
    if (!saved.empty()) saved += ',';
    saved.append(file_text.substr(start, end - start));
    start = end == std::string_view::npos ? file_text.size() : end + 2;
  }
  const std::vector<std::string> summaries = lines_of(answers_output(scratch_ / "households.csv"));
  ASSERT_EQ(summaries.size(), 3u);
  EXPECT_EQ(summaries[1], saved);
  EXPECT_EQ(summaries[2], saved);
}

}  // namespace
}  // namespace morvane::e2e
