// Any bytes read as comma-separated records: each record is read or refused with a reason, the
// reader ends, and a record read writes out to a line that reads back as the same cells.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "csv_line.h"
#include "csv_reader.h"
#include "fuzz_check.h"

using morvane::batch::csv_line;
using morvane::batch::csv_reader;
using morvane::batch::csv_record;

namespace {

// The bytes handed over `step` at a time, so that records cross the reads.
std::vector<csv_record> records_of(const std::uint8_t* data, std::size_t size, std::size_t step,
                                   std::size_t longest) {
  std::size_t at = 0;
  csv_reader reader(
      [&](char* into, std::size_t room) {
        const std::size_t count = std::min({room, step, size - at});
        if (count > 0) std::memcpy(into, data + at, count);
        at += count;
        return static_cast<std::ptrdiff_t>(count);
      },
      longest);
  std::vector<csv_record> records;
  while (std::optional<csv_record> record = reader.next()) {
    FUZZ_CHECK(record->number == records.size());
    FUZZ_CHECK(record->end_offset <= size);
    FUZZ_CHECK(records.empty() || record->end_offset > records.back().end_offset);
    records.push_back(std::move(*record));
  }
  FUZZ_CHECK(at == size);
  return records;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  // The first byte chooses how the rest is read: the size of each read and the longest record.
  const std::size_t step = data[0] % 16 + 1;
  const std::size_t longest = data[0] >= 128 ? 64 : morvane::batch::longest_record;
  const std::vector<csv_record> records = records_of(data + 1, size - 1, step, longest);
  for (const csv_record& record : records) {
    if (!record.error.empty()) continue;
    FUZZ_CHECK(!record.cells.empty());
    // After a first line, so that a byte order mark the cells begin with is theirs.
    const std::string line = "-\n" + csv_line(record.cells);
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(line.data());
    const std::vector<csv_record> again =
        records_of(bytes, line.size(), 4096, std::max(longest, line.size()));
    FUZZ_CHECK(again.size() == 2);
    FUZZ_CHECK_OR_SHOW(again[1].error.empty() && again[1].cells == record.cells, line);
  }
  return 0;
}
