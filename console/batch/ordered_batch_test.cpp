// Records worked on by several threads come out in their input order, every one of them, however
// long each takes.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>

#include "csv_reader.h"
#include "ordered_batch.h"

namespace morvane::batch {
namespace {

TEST(OrderedBatch, ReportsComeInInputOrderWithSeveralJobs) {
  std::string input;
  constexpr int rows = 400;
  for (int row = 1; row <= rows; ++row)
    input += std::to_string(row) + (row % 50 == 0 ? "\"\n" : "\n");
  std::size_t at = 0;
  // A few bytes a read, so that the records go in many bundles.
  csv_reader reader([&](char* into, std::size_t room) {
    const std::size_t count = std::min({room, std::size_t{16}, input.size() - at});
    std::memcpy(into, input.data() + at, count);
    at += count;
    return static_cast<std::ptrdiff_t>(count);
  });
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
  const batch_sinks sinks{[&](std::string_view text) { output += text; },
                          [&](std::string_view text) { diagnostics += text; },
                          [&](std::uint64_t, std::uint64_t offset) {
                            EXPECT_GE(offset, last_offset);
                            last_offset = offset;
                          }};
  const batch_totals totals = run_ordered(reader, work, 8, sinks);
  std::string expected_output;
  std::string expected_diagnostics;
  for (int row = 1; row <= rows; ++row) {
    if (row % 50 == 0) {
      expected_diagnostics += "bad " + std::to_string(row - 1) + "\n";
    } else {
      expected_output += std::to_string(row) + "\n";
    }
  }
  EXPECT_EQ(output, expected_output);
  EXPECT_EQ(diagnostics, expected_diagnostics);
  EXPECT_EQ(totals.rows, static_cast<std::uint64_t>(rows));
  EXPECT_EQ(totals.failed, static_cast<std::uint64_t>(rows / 50));
  EXPECT_EQ(last_offset, input.size());
}

TEST(OrderedBatch, AFaultOfTheWorkFailsItsRowOnly) {
  std::string input = "a\nb\nc\n";
  csv_reader reader([&, done = false](char* into, std::size_t) mutable {
    if (done) return std::ptrdiff_t{0};
    done = true;
    std::memcpy(into, input.data(), input.size());
    return static_cast<std::ptrdiff_t>(input.size());
  });
  std::string output;
  std::string diagnostics;
  const batch_totals totals = run_ordered(reader,
                                          [](const csv_record& record) {
                                            if (record.cells[0] == "b")
                                              throw std::runtime_error("broken");
                                            return row_report{record.cells[0] + "\n", {}, false};
                                          },
                                          3,
                                          {[&](std::string_view text) { output += text; },
                                           [&](std::string_view text) { diagnostics += text; },
                                           {}});
  EXPECT_EQ(output, "a\nc\n");
  EXPECT_EQ(diagnostics, "row 1: broken\n");
  EXPECT_EQ(totals.failed, 1U);
}

}  // namespace
}  // namespace morvane::batch
