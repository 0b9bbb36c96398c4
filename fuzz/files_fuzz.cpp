// Any stored file reads, value by value, into numbers and texts until it is used up or holds the
// wrong kind of value, and fails only in the ways the programs' error traps know.
//
// Input: the number of values per read (first byte, 1 to 64), which of them are texts (second
// byte, one bit per value, repeating after eight), then the file.
#include <stdlib.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "errors.h"
#include "files.h"
#include "fuzz_check.h"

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
    if (::mkdtemp(pattern.data()) == nullptr) {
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

  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

const fs::path& scratch() {
  static const scratch_directory directory;
  return directory.path();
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
      FUZZ_CHECK(std::isfinite(numbers[index]));
      // A line end separates values, so no value holds one.
      FUZZ_CHECK(texts[index].find("\r\n") == std::string::npos);
    }
  }
  stored.close_file(1);
  return 0;
}
