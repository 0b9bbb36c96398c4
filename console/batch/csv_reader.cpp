/*
 * Cuts a stream of bytes into CSV records, using a buffer that refill fills from the source and
 * take empties byte by byte. The one byte peek looks ahead tells a doubled quote from a closing
 * one. next numbers the records and skips a byte order mark, parse runs a state machine over one
 * record, and the cells are then checked as UTF-8. A fault goes into the record's error, while a
 * failed read waits in read_failure_ until a record can carry it. Whatever moves start_ past a
 * byte must move offset_ too, or end_offset goes wrong.
 */
#include "csv_reader.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

namespace morvane::batch {

// At most what a read takes on every system (Windows counts in an unsigned int).
constexpr unsigned largest_read = 1u << 30;

// A read broken off by a signal is tried again; any other failure goes back as a negative count
// with errno still set. The descriptor is not closed here.
byte_source descriptor_source(int descriptor) {
  return [descriptor](char* into, std::size_t room) -> std::ptrdiff_t {
    const auto asked = static_cast<unsigned>(std::min<std::size_t>(room, largest_read));
    for (;;) {
      const ssize_t got = ::read(descriptor, into, asked);
      if (got >= 0 || errno != EINTR) return got;
    }
  };
}

namespace {

constexpr std::size_t chunk = std::size_t{64} << 10;

// Where the parse of a cell stands.
enum class cell_state { fresh, unquoted, quoted, closed };

std::string over_text(std::size_t count, const char* what) {
  return "the row is over " + std::to_string(count) + " " + what;
}

}  // namespace

csv_reader::csv_reader(byte_source source, std::size_t longest)
    : source_(std::move(source)), longest_(longest), buffer_(chunk) {}

// Appends behind the bytes not yet taken and goes back to the buffer's start only when none are
// left. A call with unread bytes therefore needs room behind them, since a read into no room would
// look like the end. After an end or a failure the source is not asked again.
bool csv_reader::refill() {
  if (over_) return false;
  if (start_ == filled_) start_ = filled_ = 0;
  const std::ptrdiff_t got = source_(buffer_.data() + filled_, buffer_.size() - filled_);
  if (got > 0) {
    filled_ += static_cast<std::size_t>(got);
    return true;
  }
  over_ = true;
  if (got < 0) read_failure_ = std::string("the input cannot be read: ") + std::strerror(errno);
  return false;
}

int csv_reader::peek() {
  if (start_ == filled_ && !refill()) return end_of_input;
  // Through unsigned char, so that byte 0xFF is 255 and not the -1 of end_of_input.
  return static_cast<unsigned char>(buffer_[start_]);
}

int csv_reader::take() {
  const int byte = peek();
  if (byte != end_of_input) {
    ++start_;
    ++offset_;
  }
  return byte;
}

void csv_reader::skip_line() {
  for (int byte; (byte = take()) != end_of_input && byte != '\n';) {
  }
}

// A doubled quote is passed as a pair and the search goes on; a single one ends it, with the byte
// after it still unread.
void csv_reader::skip_quoted(int byte) {
  for (; byte != end_of_input; byte = take()) {
    if (byte != '"') continue;
    if (peek() != '"') return;
    take();
  }
}

// One record's cells up to its line end; an error ends the record at once.
csv_record csv_reader::parse(csv_record record) {
  // Each cell costs room of its own beside its bytes.
  const std::size_t most_cells = std::max<std::size_t>(longest_ / 64, 16);
  std::string cell;
  cell_state state = cell_state::fresh;
  std::size_t length = 0;
  // Ends a bad record: the rest of its line is dropped, so that the next record starts on a fresh
  // one, and the cell begun so far is kept with the others.
  const auto refuse = [&](std::string why) {
    record.error = std::move(why);
    skip_line();
    record.cells.push_back(std::move(cell));
    return std::move(record);
  };
  for (;;) {
    const int byte = take();
    if (byte == end_of_input) {
      if (state == cell_state::quoted) record.error = "a quote is not closed";
      // A failed read outweighs the open quote, which may be open only because the input broke
      // off. The exchange clears the failure, so that it is reported once.
      if (!read_failure_.empty()) record.error = std::exchange(read_failure_, {});
      break;
    }
    if (++length > longest_) {
      // A line feed inside the quotes is the cell's, not the row's end.
      if (state == cell_state::quoted) skip_quoted(byte);
      return refuse(over_text(longest_, "bytes"));
    }
    if (state == cell_state::quoted) {
      if (byte != '"') {
        cell += static_cast<char>(byte);
      } else if (peek() == '"') {
        cell += static_cast<char>(take());
        ++length;
      } else {
        state = cell_state::closed;
      }
      continue;
    }
    if (byte == ',') {
      // This comma ends one cell and starts another, hence the 2. With a limit of 16, the
      // sixteenth comma finds 15 cells stored, and 17 is too many.
      if (record.cells.size() + 2 > most_cells) return refuse(over_text(most_cells, "cells"));
      record.cells.push_back(std::exchange(cell, {}));
      state = cell_state::fresh;
      continue;
    }
    if (byte == '\n') break;
    if (byte == '\r') {
      if (take() == '\n') break;
      return refuse("a carriage return is not followed by a line feed");
    }
    // A quote opens a quoted cell only as its first byte.
    if (byte == '"' && state == cell_state::fresh) {
      state = cell_state::quoted;
      continue;
    }
    if (state == cell_state::closed) return refuse("text follows a closing quote");
    if (byte == '"') return refuse("a quote stands inside a cell that does not start with one");
    cell += static_cast<char>(byte);
    state = cell_state::unquoted;
  }
  // The last cell has no comma after it, so it is added here; an empty line thus gives one empty
  // cell.
  record.cells.push_back(std::move(cell));
  return record;
}

std::optional<csv_record> csv_reader::next() {
  csv_record record;
  record.number = next_number_;
  if (next_number_ == 0) {
    // A byte order mark, as some spreadsheets write it, is not part of the first name.
    while (filled_ - start_ < 3 && refill()) {
    }
    if (filled_ - start_ >= 3 && std::memcmp(buffer_.data() + start_, "\xEF\xBB\xBF", 3) == 0) {
      start_ += 3;
      offset_ += 3;
    }
  }
  if (peek() == end_of_input) {
    if (read_failure_.empty()) return std::nullopt;
    record.error = std::exchange(read_failure_, {});
  } else {
    record = parse(std::move(record));
  }
  // Bad records are counted too, so that later row numbers still match the input.
  ++next_number_;
  record.end_offset = offset_;
  for (std::size_t index = 0; record.error.empty() && index < record.cells.size(); ++index) {
    if (const std::optional<std::string> fault = utf8_fault(record.cells[index])) {
      record.error = "cell " + std::to_string(index + 1) + " is not UTF-8: " + *fault;
    }
  }
  return record;
}

std::optional<std::string> utf8_fault(const std::string& text) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
  const std::size_t size = text.size();
  for (std::size_t at = 0; at < size;) {
    const unsigned lead = bytes[at];
    if (lead < 0x80) {
      ++at;
      continue;
    }
    // The lead byte tells the length; 0 marks 0x80 to 0xBF, which can only continue a character.
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    const std::string where = " at byte " + std::to_string(at + 1);
    if (length == 0 || lead > 0xF4 || lead == 0xC0 || lead == 0xC1) return "a stray byte" + where;
    if (at + length > size) return "a character cut short" + where;
    // The mask keeps the lead's payload bits: 0x1F, 0x0F or 0x07 for lengths 2, 3 and 4. For C3 A9
    // that is 3, then 3 * 64 + 0x29 = 0xE9.
    unsigned point = lead & (0x7Fu >> length);
    for (std::size_t next = 1; next < length; ++next) {
      if ((bytes[at + next] & 0xC0) != 0x80) return "a character cut short" + where;
      point = (point << 6) | (bytes[at + next] & 0x3Fu);
    }
    // The smallest code point that needs this length; a smaller one was written longer than it has
    // to be. Surrogates, 0xD800 to 0xDFFF, are refused as well.
    const unsigned least = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
    if (point < least || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) {
      return "a character written wrongly" + where;
    }
    at += length;
  }
  return std::nullopt;
}

}  // namespace morvane::batch
