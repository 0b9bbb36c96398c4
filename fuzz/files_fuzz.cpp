// Any stored file reads, value by value, into numbers and texts until it is used up or holds the
// wrong kind of value, and fails only in the ways the programs' error traps know. Every number,
// read from the file or made of the file's first four bytes, is written and read back: what the
// format keeps of it reads back to the same bits, an infinity to itself and NaN to NaN.
//
// Input: the number of values per read (first byte, 1 to 64), which of them are texts (second
// byte, one bit per value, repeating after eight), then the file.
#include <stdlib.h>
#ifdef _WIN32
#include <io.h>
#endif

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "errors.h"
#include "files.h"
#include "fuzz_check.h"
#include "value_lines.h"

namespace fs = std::filesystem;
using morvane::amount;
using morvane::file_failure;
using morvane::value_target;

namespace {

constexpr const char* stored_name = "stored.dat";

// One directory for the process, removed when it exits.
class scratch_directory {
 public:
  scratch_directory() {
    std::string pattern = (fs::temp_directory_path() / "morvane-fuzz-XXXXXX").string();
#ifdef _WIN32
    // No mkdtemp there: a name of its own, then the folder.
    if (::_mktemp_s(pattern.data(), pattern.size() + 1) != 0 || !fs::create_directory(pattern)) {
#else
    if (::mkdtemp(pattern.data()) == nullptr) {
#endif
      morvane::fuzz::check_failed("a scratch directory can be made", __FILE__, __LINE__);
    }
    path_ = pattern;
  }
  ~scratch_directory() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  scratch_directory(const scratch_directory&) = delete;
  scratch_directory& operator=(const scratch_directory&) = delete;

  const fs::path& path() const {
    return path_;
  }

 private:
  fs::path path_;
};

const fs::path& scratch() {
  static const scratch_directory directory;
  return directory.path();
}

amount read_back(const std::string& line) {
  morvane::read_position position;
  const std::optional<morvane::field> value = morvane::next_field(line, position);
  FUZZ_CHECK_OR_SHOW(value.has_value(), line);
  const std::optional<amount> number = morvane::number_in(*value);
  FUZZ_CHECK_OR_SHOW(number.has_value(), line);
  return *number;
}

// Written, read, and written again: the second line is the first, so the value kept reads back
// to the same bits.
void check_round_trip(amount value) {
  const std::string line = morvane::values_line({value});
  const amount kept = read_back(line);
  if (std::isnan(value)) {
    FUZZ_CHECK_OR_SHOW(std::isnan(kept), line);
    return;
  }
  FUZZ_CHECK_OR_SHOW(!std::isinf(value) || kept == value, line);
  FUZZ_CHECK_OR_SHOW(morvane::values_line({kept}) == line, line);
  FUZZ_CHECK_OR_SHOW(
      std::bit_cast<std::uint32_t>(read_back(line)) == std::bit_cast<std::uint32_t>(kept), line);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const std::size_t per_read = data[0] % 64u + 1;
  const std::uint8_t text_bits = data[1];
  const std::size_t file_size = size - 2;
  {
    std::ofstream file(scratch() / stored_name, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(data + 2), static_cast<std::streamsize>(file_size));
    FUZZ_CHECK(file.good());
  }
  if (file_size >= sizeof(std::uint32_t)) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, data + 2, sizeof bits);
    check_round_trip(std::bit_cast<amount>(bits));
  }

  std::vector<amount> numbers(per_read, -1.0f);
  std::vector<std::string> texts(per_read);
  std::vector<value_target> targets;
  for (std::size_t index = 0; index < per_read; ++index) {
    if ((text_bits >> (index % 8)) & 1u) {
      targets.emplace_back(&texts[index]);
    } else {
      targets.emplace_back(&numbers[index]);
    }
  }

  morvane::files stored(scratch(), morvane::printer_setting::parse(""));
  stored.open_file(stored_name, morvane::file_mode::input, 1);
  for (std::size_t reads = 0;; ++reads) {
    // Every value read takes at least one byte of the file, or its end.
    FUZZ_CHECK(reads <= file_size + 1);
    try {
      stored.read_values(1, targets);
    } catch (const file_failure& failure) {
      FUZZ_CHECK(failure.code == morvane::error_code::type_mismatch ||
                 failure.code == morvane::error_code::input_past_end);
      break;
    }
    for (std::size_t index = 0; index < per_read; ++index) {
      check_round_trip(numbers[index]);
      // A line end separates values, so no value holds one.
      FUZZ_CHECK(texts[index].find("\r\n") == std::string::npos);
    }
  }
  stored.close_file(1);
  return 0;
}
