// MVINCOME given households as CSV on its standard input: one summary row each, in input order
// however many jobs, every bad row named on standard error without losing the others, and the
// same few megabytes of memory for 200,000 rows as for 10.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "suite_in_terminal.h"

namespace morvane::e2e {
namespace {

// The status stays -1 when the pipes cannot be made or the program does not exit normally, for
// instance when a signal ends it.
struct batch_run {
  int status = -1;
  std::string out;
  std::string err;
  long peak_kilobytes = 0;
};

// Reads both pipes as they fill, so that neither blocks the program.
void read_both(int out, int err, batch_run& ended) {
  pollfd watched[] = {{out, POLLIN, 0}, {err, POLLIN, 0}};
  std::string* into[] = {&ended.out, &ended.err};
  // Counts the pipes that have not ended yet; the loop runs until both have.
  for (int open = 2; open > 0;) {
    if (::poll(watched, 2, -1) < 0) continue;
    for (int index = 0; index < 2; ++index) {
      // Any event leads to a read, not only POLLIN: a hang-up is reported as its own event, and
      // only the read that returns 0 tells that the pipe is drained.
      if (watched[index].fd < 0 || watched[index].revents == 0) continue;
      char buffer[65536];
      const ssize_t got = ::read(watched[index].fd, buffer, sizeof buffer);
      if (got > 0) {
        into[index]->append(buffer, static_cast<std::size_t>(got));
      } else if (got == 0 || errno != EINTR) {
        ::close(watched[index].fd);
        // poll skips an entry with a negative descriptor, so the ended pipe is neither reported
        // again nor read.
        watched[index].fd = -1;
        --open;
      }
    }
  }
}

// mvincome with `arguments`, `input` on its standard input; `produce`, when given, writes the
// input itself, for one too large to hold.
batch_run mvincome(std::vector<std::string> arguments, const std::string& input,
                   const std::function<void(int)>& produce = {}) {
  // The name goes in as argv[0], which the suite's image uses to choose the program to run.
  arguments.insert(arguments.begin(), "mvincome");
  std::vector<char*> argv;
  // These pointers reach into the strings of `arguments`, so the vector must not change from here
  // until the exec.
  for (std::string& word : arguments) argv.push_back(word.data());
  argv.push_back(nullptr);
  int in[2];
  int out[2];
  int err[2];
  // Close-on-exec drops the child's spare pipe ends, while the copies dup2 makes stay open.
  // Otherwise the child would hold the writing end of its own input and never see it end.
  if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0) {
    return {};
  }
  // Built before the fork, so that the child only redirects its streams and calls exec; a failed
  // exec shows as status 127.
  const std::string program = (built_programs / "mvincome").string();
  const pid_t child = ::fork();
  if (child == 0) {
    ::dup2(in[0], STDIN_FILENO);
    ::dup2(out[1], STDOUT_FILENO);
    ::dup2(err[1], STDERR_FILENO);
    ::execv(program.c_str(), argv.data());
    ::_exit(127);
  }
  ::close(in[0]);
  ::close(out[1]);
  ::close(err[1]);
  // Input is written on a thread of its own while this one reads. Done in turn, a large input
  // could block both sides: the program on a full output pipe, the test on a full input pipe.
  // Closing the descriptor afterwards tells the program that its input has ended.
  std::thread writer([&, descriptor = in[1]] {
    if (produce) {
      produce(descriptor);
    } else {
      // A pipe may take only part of what is offered, so writing goes on from where the last write
      // stopped.
      for (std::size_t at = 0; at < input.size();) {
        const ssize_t put = ::write(descriptor, input.data() + at, input.size() - at);
        if (put <= 0) break;
        at += static_cast<std::size_t>(put);
      }
    }
    ::close(descriptor);
  });
  batch_run ended;
  // Both outputs are read to their end before the wait; waiting first could hang on a program
  // blocked by a full pipe.
  read_both(out[0], err[0], ended);
  writer.join();
  int status = 0;
  rusage usage{};
  // wait4 rather than waitpid, because it also returns the resource usage of this one child.
  if (::wait4(child, &status, 0, &usage) == child && WIFEXITED(status)) {
    ended.status = WEXITSTATUS(status);
  }
  ended.peak_kilobytes = usage.ru_maxrss;
  return ended;
}

// A final newline adds no empty line: "a\nb\n" gives two lines, and an empty text none.
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

// Commas plus one, with quoting ignored: "a,b,c" has 3 cells, and a comma inside quotes would
// count as well.
std::size_t cells_in(const std::string& line) {
  return static_cast<std::size_t>(std::count(line.begin(), line.end(), ',')) + 1;
}

// The answers a household cannot leave empty, and its wages.
const std::string household_header = "filing_status,dependents,includes_payments,wages\n";

// The answers' names as --answer-names lists them.
std::vector<std::string> answer_names() {
  // The name is what stands before the tab in each listed line.
  std::vector<std::string> names;
  for (const std::string& line : lines_of(mvincome({"--answer-names"}, "").out)) {
    names.push_back(line.substr(0, line.find('\t')));
  }
  return names;
}

TEST(AnswersBatch, ListsTheQuestionsAndGivesOneSummaryRowEachInInputOrder) {
  const batch_run listed = mvincome({"--answer-names"}, "");
  EXPECT_EQ(listed.status, 0);
  const std::vector<std::string> names = answer_names();
  // Asserted, not expected, because names[0] is read below.
  ASSERT_GE(names.size(), 2U);
  for (const std::string& line : lines_of(listed.out)) {
    const std::size_t tab = line.find('\t');
    EXPECT_TRUE(tab != std::string::npos && tab > 0 && tab + 1 < line.size()) << line;
  }
  EXPECT_EQ(names[0], "filing_status");
  // The same households on one thread and on eight: the same bytes.
  std::string input = household_header;
  // Filing status repeats every 5 rows and wages every 7, so a household recurs only after 35 rows
  // and most misplaced rows would show. Row 8, for example, is "4,1,N,10000".
  for (int row = 0; row < 3000; ++row) {
    input += std::to_string(row % 5 + 1) + ",1,N," + std::to_string(row % 7 * 10000) + "\n";
  }
  const batch_run alone = mvincome({"--answers", "-", "--jobs", "1"}, input);
  // Also covers the second spelling of the options, with "=" in place of a separate word.
  const batch_run together = mvincome({"--answers=-", "--jobs=8"}, input);
  EXPECT_EQ(together.out, alone.out);
  EXPECT_EQ(together.err, alone.err);
  EXPECT_EQ(together.status, alone.status);
  const std::vector<std::string> rows = lines_of(alone.out);
  // The 3000 households and the header row.
  ASSERT_EQ(rows.size(), 3001U);
  EXPECT_EQ(rows[0].rfind("filing_status,dependents,", 0), 0U) << rows[0];
  EXPECT_EQ(cells_in(rows[0]), 59U);
  EXPECT_EQ(alone.status, 0) << alone.err;
  // Each row is a fresh start: the same answers, the same summary every time.
  const batch_run empty =
      mvincome({"--answers", "-"}, household_header + "1,1,N,\n1,1,N,\n1,1,N,\n");
  EXPECT_EQ(empty.status, 0) << empty.err;
  const std::vector<std::string> same = lines_of(empty.out);
  ASSERT_EQ(same.size(), 4U);
  EXPECT_EQ(cells_in(same[1]), 59U);
  EXPECT_EQ(same[2], same[1]);
  EXPECT_EQ(same[3], same[1]);
}

struct bad_input {
  std::string rows;  // after the household header
  int status;
  std::string message;   // on standard error
  std::string row_line;  // the output row for the bad one; empty when there is no output
};

// Takes three kinds of refusal in turn: rows malformed as CSV or text, a well-formed row the
// interview rejects, and a header that cannot be used. The first two cost only the row itself and
// end with status 1; a bad header ends with status 2 and no output.
TEST(AnswersBatch, ABadHeaderStopsTheRunAndABadRowIsNamedWhileTheOthersAreComputed) {
  const std::vector<std::string> names = answer_names();
  ASSERT_GE(names.size(), 2U);
  const std::string& header = household_header;
  const std::string good = "1,1,N,\n";
  // Rows are numbered from 1 after the header, so the bad row behind one good row is row 2. The
  // long row has 1,100,000 bytes against a limit of 1,048,576. The unclosed quote comes last,
  // since an open quote would take in the rows after it.
  const std::vector<bad_input> table{
      {"", 0, "", ""},
      {good + "1\n" + good, 1, "mvincome: row 2: the row has 1 cells where the header has 4\n",
       "error,2,,the row has 1 cells where the header has 4"},
      {"1,1,N,2,3\n" + good, 1, "mvincome: row 1: the row has 5 cells where the header has 4\n",
       "error,1,,the row has 5 cells where the header has 4"},
      {good + "1,1,N,\xFF\n", 1, "mvincome: row 2: cell 4 is not UTF-8: a stray byte at byte 1\n",
       "error,2,,cell 4 is not UTF-8: a stray byte at byte 1"},
      {good + std::string(1100000, '1') + "\n" + good, 1,
       "mvincome: row 2: the row is over 1048576 bytes\n",
       "error,2,,the row is over 1048576 bytes"},
      {good + "\"1,\n", 1, "mvincome: row 2: a quote is not closed\n",
       "error,2,,a quote is not closed"},
  };
  for (const bad_input& bad : table) {
    const batch_run ran = mvincome({"--answers", "-"}, header + bad.rows);
    EXPECT_EQ(ran.status, bad.status) << bad.message;
    EXPECT_EQ(ran.err, bad.message);
    const std::vector<std::string> lines = lines_of(ran.out);
    // Each input row here ends in one newline, the bad ones included, so newlines count the rows;
    // the output has one line more for its header.
    const std::size_t rows =
        static_cast<std::size_t>(std::count(bad.rows.begin(), bad.rows.end(), '\n'));
    ASSERT_EQ(lines.size(), rows + 1) << bad.message;
    std::size_t refused = 0;
    for (std::size_t row = 1; row < lines.size(); ++row) {
      if (lines[row].rfind("error,", 0) == 0) {
        EXPECT_EQ(lines[row], bad.row_line);
        ++refused;
      } else {
        EXPECT_EQ(cells_in(lines[row]), 59U);
      }
    }
    // Exactly one error row for each bad input, and none for the input without rows.
    EXPECT_EQ(refused, bad.row_line.empty() ? 0U : 1U) << bad.message;
  }
  // The interview's own refusal names the row, the column and the interview's message.
  const batch_run refused = mvincome({"--answers", "-"}, header + good + "x,1,N,\n" + good);
  EXPECT_EQ(refused.status, 1);
  // Only the beginning is compared, because the wording after the column name is the interview's
  // own.
  EXPECT_EQ(refused.err.rfind("mvincome: row 2, column " + names[0] + ": ", 0), 0U) << refused.err;
  // A header and three rows; index 2 is the refused second household, still in its place between
  // the good ones.
  ASSERT_EQ(lines_of(refused.out).size(), 4U);
  EXPECT_EQ(lines_of(refused.out)[2].rfind("error,2," + names[0] + ",", 0), 0U);

  struct bad_header {
    std::string header;
    std::string message;
  };
  const std::vector<bad_header> headers{
      {names[1] + "," + names[0] + "x\n",
       "mvincome: column 2 '" + names[0] + "x' is not an answer's name; the nearest is '"},
      {names[0] + "," + names[0] + "\n",
       "mvincome: column 2 '" + names[0] + "' names an answer already given a column\n"},
      {names[0] + "\"\n",
       "mvincome: the header is not CSV: a quote stands inside a cell that does not start with "
       "one\n"},
      {"", "mvincome: the input is empty: it needs a header row of answer names\n"},
  };
  for (const bad_header& bad : headers) {
    // A good row follows each bad header, so the empty output shows that no row was computed. The
    // last case sends nothing at all.
    const batch_run ran = mvincome({"--answers", "-"}, bad.header.empty() ? "" : bad.header + good);
    EXPECT_EQ(ran.status, 2) << bad.header;
    EXPECT_EQ(ran.out, "") << bad.header;
    EXPECT_EQ(ran.err.rfind(bad.message, 0), 0U) << ran.err;
    // A single line on standard error, also where only the beginning of the message was compared.
    EXPECT_EQ(std::count(ran.err.begin(), ran.err.end(), '\n'), 1) << ran.err;
  }
}

TEST(AnswersBatch, MemoryDoesNotGrowWithTheInput) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizer keeps freed memory aside";
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
  GTEST_SKIP() << "the sanitizer keeps freed memory aside";
#endif
#endif
  // Returns a producer that makes the rows as it writes them, so the large input is never held
  // whole.
  const auto rows_of = [](int count) {
    return [count](int descriptor) {
      std::string chunk = household_header;
      for (int row = 0; row < count; ++row) {
        chunk += std::to_string(row % 5 + 1) + ",1,N," + std::to_string(row) + "\n";
        // Rows gather until about 60,000 bytes are ready; the last row is let through at any size,
        // so the remainder is sent too.
        if (chunk.size() < 60000 && row + 1 < count) continue;
        for (std::size_t at = 0; at < chunk.size();) {
          const ssize_t put = ::write(descriptor, chunk.data() + at, chunk.size() - at);
          if (put <= 0) return;
          at += static_cast<std::size_t>(put);
        }
        // The header was only in the first chunk; later chunks start empty and carry rows alone.
        chunk.clear();
      }
    };
  };
  const batch_run small = mvincome({"--answers", "-", "--jobs", "4"}, "", rows_of(10));
  const batch_run large = mvincome({"--answers", "-", "--jobs", "4"}, "", rows_of(200000));
  // Without the full row count a run that stopped early would pass the memory check for the wrong
  // reason.
  ASSERT_EQ(lines_of(large.out).size(), 200001U);
  EXPECT_EQ(lines_of(small.out).size(), 11U);
  // Loosely: the output of 200,000 rows alone is over 20 MB.
  EXPECT_LT(large.peak_kilobytes, small.peak_kilobytes + 8 * 1024)
      << small.peak_kilobytes << " KB for 10 rows";
}

}  // namespace
}  // namespace morvane::e2e
