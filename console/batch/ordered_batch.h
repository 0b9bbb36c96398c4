// Records worked on by several threads at once, their reports written in the order of the
// records: the reader waits while a bounded number of records is in hand, so that memory stays
// the same whatever the length of the input.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "csv_reader.h"

namespace morvane::batch {

// What one record gave: its output line, the lines for standard error, and whether it failed.
struct row_report {
  std::string line;
  std::string diagnostics;
  bool failed = false;
};

// Called from several threads at once.
using row_work = std::function<row_report(const csv_record&)>;

// Where the reports go, in record order, from one thread.
struct batch_sinks {
  // False when the line could not be written: then no more records are read or written.
  std::function<bool(std::string_view)> output;
  std::function<void(std::string_view)> diagnostics;
  // After each report: the records done and the input's bytes read up to the last one.
  std::function<void(std::uint64_t rows, std::uint64_t offset)> progress;
};

struct batch_totals {
  std::uint64_t rows = 0;
  std::uint64_t failed = 0;
  bool output_failed = false;  // the output refused a line, and the run stopped there
  std::string not_started;     // why no worker thread could be started; empty when one was
};

// Every record left in `records`, each given to `work` on one of `jobs` threads, or on as many
// as could be started.
batch_totals run_ordered(csv_reader& records, const row_work& work, unsigned jobs,
                         const batch_sinks& sinks);

}  // namespace morvane::batch
