// A stored file that a program keeps open, and locked, for the program it hands over to: that
// one reads the file from the descriptor, whatever has become of its name in the meantime.
#pragma once

#include <string>

namespace morvane {

struct held_file {
  int descriptor = -1;
  std::string name;  // its entry in the folder, as the handing program wrote it

  bool operator==(const held_file&) const = default;
};

}  // namespace morvane
