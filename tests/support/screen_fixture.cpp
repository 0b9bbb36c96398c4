/*
 * Manages the throwaway folder a test writes into, reads its files back as text, and checks a
 * console's cells against the table of frame lines. A folder exists from the constructor until the
 * destructor, so what is wanted from it must be read before the object goes.
 */
#include "screen_fixture.h"

#include <stdlib.h>
#ifdef _WIN32
#include <process.h>
#endif

#include <fstream>
#include <sstream>

#include "frame_chars.h"

namespace morvane::testing {

#ifdef _WIN32
// No mkdtemp there: the process's id and a count, passed over while taken.
scratch_directory::scratch_directory() {
  // Shared by all instances. Returning skips the increment, so the next folder tries the same
  // number first and moves on only while it is taken.
  static unsigned made = 0;
  const std::string start = "morvane-test-" + std::to_string(::_getpid()) + "-";
  // A name already taken returns false without an error and the search continues; a real failure
  // sets the code and leads to the throw.
  for (std::error_code failure; !failure; ++made) {
    path_ = std::filesystem::temp_directory_path() / (start + std::to_string(made));
    if (std::filesystem::create_directory(path_, failure)) return;
  }
  throw std::filesystem::filesystem_error("no scratch folder", path_,
                                          std::make_error_code(std::errc::io_error));
}
#else
scratch_directory::scratch_directory() {
  std::string pattern = (std::filesystem::temp_directory_path() / "morvane-test-XXXXXX").string();
  path_ = ::mkdtemp(pattern.data());
}
#endif

scratch_directory::~scratch_directory() {
  // Takes the error in place of an exception, which must not leave a destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::string scratch_directory::read(const std::string& name) const {
  // Binary mode keeps line ends as written. A file that cannot be opened reads as empty text.
  std::ifstream file(path_ / name, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

bool frame_is_complete(const screen& shown) {
  for (const frame_line& line : frame_lines) {
    if (shown.at(line.row, frame_left_column) != line.left) return false;
    if (shown.at(line.row, frame_right_column) != line.right) return false;
    for (int column = frame_left_column + 1; column < frame_right_column; ++column) {
      if (shown.at(line.row, column) != frame_code::horizontal) return false;
    }
  }
  for (int row = frame_top_row + 1; row < frame_bottom_row; ++row) {
    if (row == frame_middle_row) continue;
    if (shown.at(row, frame_left_column) != frame_code::side) return false;
    if (shown.at(row, frame_right_column) != frame_code::side) return false;
  }
  return true;
}

}  // namespace morvane::testing
