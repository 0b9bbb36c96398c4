// Records of comma-separated values (RFC 4180: commas, double quotes, CR LF or LF line ends) read
// one at a time from a stream of bytes, so that a file of any length needs only one record's room.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace morvane::batch {

// Fills `room` bytes at most from `into`: the count read, 0 at the end, below 0 when the read
// failed (errno tells why).
using byte_source = std::function<std::ptrdiff_t(char* into, std::size_t room)>;

// The bytes of an open file descriptor, read as they come.
byte_source descriptor_source(int descriptor);

// One line of the file, or why it could not be read: then `cells` holds what was read of it.
struct csv_record {
  std::uint64_t number = 0;  // 0 for the first record (the header), then 1, 2, ...
  std::vector<std::string> cells;
  std::string error;             // empty when the record was read whole
  std::uint64_t end_offset = 0;  // the bytes of the input read up to the record's end
};

// The longest record read: a longer one is an error, skipped to its line end.
inline constexpr std::size_t longest_record = std::size_t{1} << 20;

class csv_reader {
 public:
  explicit csv_reader(byte_source source, std::size_t longest = longest_record);

  // The next record; nothing once the input is over. A bad record is an error record, and the
  // next one starts after its line end.
  std::optional<csv_record> next();

  // True when bytes of the next record are read already, so that next() may not wait for input.
  bool holds_more() const { return start_ < filled_; }

 private:
  static constexpr int end_of_input = -1;
  int take();
  int peek();
  bool refill();
  void skip_line();
  // Past the quote that closes a quoted cell, whose next byte is `byte`, keeping none of it.
  void skip_quoted(int byte);
  std::string read_failure_;
  csv_record parse(csv_record record);

  byte_source source_;
  std::size_t longest_;
  std::vector<char> buffer_;
  std::size_t start_ = 0;
  std::size_t filled_ = 0;
  std::uint64_t offset_ = 0;
  std::uint64_t next_number_ = 0;
  bool over_ = false;
};

// Why `text` is not UTF-8, or nothing when it is.
std::optional<std::string> utf8_fault(const std::string& text);

}  // namespace morvane::batch
