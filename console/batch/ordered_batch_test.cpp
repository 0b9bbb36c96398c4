// Records worked on by several threads come out in their input order, every one of them, however
// long each takes.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#ifndef _WIN32
#include <sys/resource.h>
#endif

#include "csv_reader.h"
#include "ordered_batch.h"

namespace morvane::batch {
namespace {

TEST(OrderedBatch, ReportsComeInInputOrderWithSeveralJobs) {
  std::string input;
  constexpr int rows = 400;
  // Every 50th row ends in a stray quote, which the reader has to report as that record's error: 8
  // bad rows among the 400.
  for (int row = 1; row <= rows; ++row)
    input += std::to_string(row) + (row % 50 == 0 ? "\"\n" : "\n");
  std::size_t at = 0;
  // A few bytes a read, so that the records go in many bundles.
  csv_reader reader([&](char* into, std::size_t room) {
    // Once `at` reaches the input's size the count is 0, which tells the reader that the input is
    // over.
    const std::size_t count = std::min({room, std::size_t{16}, input.size() - at});
    std::memcpy(into, input.data() + at, count);
    at += count;
    return static_cast<std::ptrdiff_t>(count);
  });
  // The delay repeats every seven records: record 2 waits 600 microseconds, record 3 waits 500,
  // and so on down to none at record 8.
  const row_work work = [](const csv_record& record) {
    // Later rows are quicker, so that they finish first.
    std::this_thread::sleep_for(std::chrono::microseconds((rows - record.number) % 7 * 100));
    if (!record.error.empty())
      return row_report{{}, "bad " + std::to_string(record.number) + "\n", true};
    return row_report{record.cells[0] + "\n", {}, false};
  };
  std::string output;
  std::string diagnostics;
  std::uint64_t last_offset = 0;
  // The sinks append without a lock because run_ordered calls them from its one writer thread and
  // joins that thread before it returns, so the strings are complete when they are compared below.
  const batch_sinks sinks{[&](std::string_view text) {
                            output += text;
                            return true;
                          },
                          [&](std::string_view text) { diagnostics += text; },
                          [&](std::uint64_t, std::uint64_t offset) {
                            // Offsets may stay level but not go back, as they would if a later
                            // record were reported before an earlier one.
                            EXPECT_GE(offset, last_offset);
                            last_offset = offset;
                          }};
  const batch_totals totals = run_ordered(reader, work, 8, sinks);
  std::string expected_output;
  std::string expected_diagnostics;
  for (int row = 1; row <= rows; ++row) {
    if (row % 50 == 0) {
      // Records are numbered from 0, so row 50 is reported as "bad 49".
      expected_diagnostics += "bad " + std::to_string(row - 1) + "\n";
    } else {
      expected_output += std::to_string(row) + "\n";
    }
  }
  EXPECT_EQ(output, expected_output);
  EXPECT_EQ(diagnostics, expected_diagnostics);
  EXPECT_EQ(totals.rows, static_cast<std::uint64_t>(rows));
  EXPECT_EQ(totals.failed, static_cast<std::uint64_t>(rows / 50));
  // The last report has to reach the very end of the input, so a lost tail would show here even if
  // the counts agreed.
  EXPECT_EQ(last_offset, input.size());
}

// The exception is caught on the worker's thread and becomes a report with a diagnostic and no
// output line, so the rows on either side come out as usual.
TEST(OrderedBatch, AFaultOfTheWorkFailsItsRowOnly) {
  std::string input = "a\nb\nc\n";
  // `done` lives in the closure, hence `mutable`: the first read gives the whole input and the
  // next one gives 0 to end it.
  csv_reader reader([&, done = false](char* into, std::size_t) mutable {
    if (done) return std::ptrdiff_t{0};
    done = true;
    std::memcpy(into, input.data(), input.size());
    return static_cast<std::ptrdiff_t>(input.size());
  });
  std::string output;
  std::string diagnostics;
  // The last sink is left empty, which the writer allows for by testing `progress` before it calls
  // it.
  const batch_totals totals = run_ordered(reader,
                                          [](const csv_record& record) {
                                            if (record.cells[0] == "b")
                                              throw std::runtime_error("broken");
                                            return row_report{record.cells[0] + "\n", {}, false};
                                          },
                                          3,
                                          {[&](std::string_view text) {
                                             output += text;
                                             return true;
                                           },
                                           [&](std::string_view text) { diagnostics += text; },
                                           {}});
  EXPECT_EQ(output, "a\nc\n");
  EXPECT_EQ(diagnostics, "row 1: broken\n");
  EXPECT_EQ(totals.failed, 1U);
}

// Rows "1" to `rows`, handed over 16 bytes a read; `at` counts the bytes read.
csv_reader counted_rows(const std::string& input, std::size_t& at) {
  // The reader's function holds references to both arguments, so `input` and `at` have to outlive
  // the reader returned.
  return csv_reader([&input, &at](char* into, std::size_t room) {
    const std::size_t count = std::min({room, std::size_t{16}, input.size() - at});
    std::memcpy(into, input.data() + at, count);
    at += count;
    return static_cast<std::ptrdiff_t>(count);
  });
}

std::string numbered_rows(int rows) {
  std::string input;
  for (int row = 1; row <= rows; ++row) input += std::to_string(row) + "\n";
  return input;
}

// Each row gives both a line and a diagnostic, so a test can see where each of the two stops. It
// captures nothing, so the worker threads share no state through it.
const row_work echo = [](const csv_record& record) {
  return row_report{record.cells[0] + "\n", "row " + record.cells[0] + "\n", false};
};

TEST(OrderedBatch, AFailedOutputLineStopsTheReadingAndTheWriting) {
  const std::string input = numbered_rows(100000);
  std::size_t at = 0;
  csv_reader reader = counted_rows(input, at);
  std::string output;
  std::string diagnostics;
  const batch_totals totals = run_ordered(reader, echo, 4,
                                          {[&](std::string_view text) {
                                             // The writer offers a row's line before its
                                             // diagnostics and leaves at the refusal, so "row 3"
                                             // is not written either.
                                             if (text == "3\n") return false;
                                             output += text;
                                             return true;
                                           },
                                           [&](std::string_view text) { diagnostics += text; },
                                           {}});
  EXPECT_TRUE(totals.output_failed);
  EXPECT_EQ(output, "1\n2\n");
  EXPECT_EQ(diagnostics, "row 1\nrow 2\n");
  // With 4 jobs the reader gets at most 4 * 4 + 8 = 24 bundles ahead of the writer, with one more
  // in hand. Even at 256 rows each that is 6400 rows, about 31,000 bytes, well below a tenth of
  // the 588,895 bytes of input.
  EXPECT_LT(at, input.size() / 10);
}

#if defined(__SANITIZE_ADDRESS__)
// GCC tells of the sanitizer by this macro and Clang by __has_feature, which is tested in a nested
// condition because a preprocessor without it could not parse the call.
#define MORVANE_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MORVANE_ADDRESS_SANITIZER 1
#endif
#endif

// Why a child's address space cannot be limited, where it cannot.
#if defined(MORVANE_ADDRESS_SANITIZER)
#define MORVANE_NO_ADDRESS_LIMIT \
  "the sanitizer's shadow memory cannot live under an address space limit"
#elif defined(_WIN32)
#define MORVANE_NO_ADDRESS_LIMIT "Windows has no setrlimit: only a job object would limit the child"
#endif

#ifndef MORVANE_NO_ADDRESS_LIMIT
// 0 when a run over `input` with an address space that leaves room for `stacks` thread stacks
// writes every row (or, with room for none, refuses the run having written nothing).
int status_under_limit(const std::string& input, std::size_t stacks) {
  std::size_t at = 0;
  csv_reader reader = counted_rows(input, at);
  std::string output;
  // Reserved before the limit is set, so that collecting the output needs no new memory while the
  // address space is short.
  output.reserve(2 * input.size());
  const batch_sinks sinks{[&](std::string_view text) {
                            output += text;
                            return true;
                          },
                          [](std::string_view) {},
                          {}};
  std::FILE* statm = std::fopen("/proc/self/statm", "r");
  unsigned long pages = 0;
  // The first number in statm is the size of the process's address space in pages. The statuses 3
  // and 4 keep a failed preparation apart from a failed run.
  if (statm == nullptr || std::fscanf(statm, "%lu", &pages) != 1) return 3;
  std::fclose(statm);
  // What is mapped already, 1 MiB to spare and 9 MiB for each stack: 4 stacks let the process grow
  // by 37 MiB, none by only 1 MiB.
  const rlim_t room = pages * 4096 + (std::size_t{1} << 20) + stacks * (std::size_t{9} << 20);
  const rlimit limit{room, room};
  // The hard limit is lowered too and the process stays limited until it ends, so this function
  // belongs in a child.
  if (::setrlimit(RLIMIT_AS, &limit) != 0) return 4;
  // Far more jobs than the limit has room for, so that starting threads fails partway and
  // run_ordered has to go on with those it has.
  const batch_totals totals = run_ordered(reader, echo, 1024, sinks);
  if (stacks == 0) return output.empty() && !totals.not_started.empty() ? 0 : 2;
  // Echoed rows equal the input only if none is lost, repeated or out of order.
  return output == input && totals.not_started.empty() ? 0 : 1;
}
#endif

// A child's address space leaves room for a few thread stacks, or for none.
TEST(OrderedBatchDeathTest, ThreadsThatCannotStartLeaveTheRunToThoseThatDid) {
#ifdef MORVANE_NO_ADDRESS_LIMIT
  GTEST_SKIP() << MORVANE_NO_ADDRESS_LIMIT;
#else
  const std::string input = numbered_rows(2000);
  for (const std::size_t stacks : {std::size_t{4}, std::size_t{0}}) {
    // The statement runs in a child process, which leaves the test's own address space unlimited.
    // _Exit passes the status on without running destructors or exit handlers, and the stack count
    // printed tells which case failed.
    EXPECT_EXIT(std::_Exit(status_under_limit(input, stacks)), testing::ExitedWithCode(0), "")
        << stacks;
  }
#endif
}

}  // namespace
}  // namespace morvane::batch
