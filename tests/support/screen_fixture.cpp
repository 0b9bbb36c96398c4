#include "screen_fixture.h"

#include <stdlib.h>

#include <fstream>
#include <sstream>

namespace morvane::testing {

scratch_directory::scratch_directory() {
  std::string pattern = (std::filesystem::temp_directory_path() / "morvane-test-XXXXXX").string();
  path_ = ::mkdtemp(pattern.data());
}

scratch_directory::~scratch_directory() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::string scratch_directory::read(const std::string& name) const {
  std::ifstream file(path_ / name, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

bool frame_is_complete(const screen& shown) {
  const auto line = [&](int row, unsigned char left, unsigned char right) {
    if (shown.at(row, 2) != left || shown.at(row, 79) != right) return false;
    for (int column = 3; column <= 78; ++column) {
      if (shown.at(row, column) != 205) return false;
    }
    return true;
  };
  if (!line(1, 201, 187) || !line(10, 204, 185) || !line(24, 200, 188)) return false;
  for (int row = 2; row <= 23; ++row) {
    if (row != 10 && (shown.at(row, 2) != 186 || shown.at(row, 79) != 186)) return false;
  }
  return true;
}

}  // namespace morvane::testing
