// Runs a fuzz target on stored inputs: every file of each directory given (and its
// subdirectories), and each file given, in name order.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <system_error>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace fs = std::filesystem;

int main(int argc, char** argv) {
  std::vector<fs::path> inputs;
  for (int index = 1; index < argc; ++index) {
    const fs::path given(argv[index]);
    std::error_code failure;
    if (fs::is_directory(given, failure)) {
      for (const fs::directory_entry& entry : fs::recursive_directory_iterator(given)) {
        if (entry.is_regular_file()) inputs.push_back(entry.path());
      }
    } else if (fs::is_regular_file(given, failure)) {
      inputs.push_back(given);
    } else {
      std::fprintf(stderr, "no input file or directory: %s\n", argv[index]);
      return 2;
    }
  }
  // A replay of nothing would pass whatever the target does.
  if (inputs.empty()) {
    std::fprintf(stderr, "no inputs to replay\n");
    return 2;
  }
  std::sort(inputs.begin(), inputs.end());

  for (const fs::path& input : inputs) {
    std::ifstream file(input, std::ios::binary);
    std::error_code failure;
    const std::uintmax_t size = fs::file_size(input, failure);
    std::vector<char> bytes(failure ? 0 : size);
    if (failure || !file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
      std::fprintf(stderr, "cannot read %s\n", input.string().c_str());
      return 2;
    }
    // A buffer of just the input's size, so that a sanitizer sees a read past its end.
    const auto data = std::make_unique<std::uint8_t[]>(bytes.size());
    if (!bytes.empty()) std::memcpy(data.get(), bytes.data(), bytes.size());
    // Named first, so that the last name shown is the input that crashed.
    std::fprintf(stderr, "%s\n", input.string().c_str());
    LLVMFuzzerTestOneInput(data.get(), bytes.size());
  }
  std::fprintf(stderr, "%zu inputs replayed\n", inputs.size());
  return 0;
}
