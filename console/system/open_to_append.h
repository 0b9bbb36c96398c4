// Opening a file to append to where someone else may have put something in its place: the log in
// the current directory and a printer path, both written to as whoever runs the suite.
#pragma once

#include <filesystem>

namespace morvane {

struct append_opening {
  int descriptor = -1;         // open, for writing at its end; -1 when not
  int os_error = 0;            // why the open failed
  bool link_in_place = false;  // a symbolic link stands at the path in a shared folder
  // Another user's file in a shared folder: opened, found so and closed, with nothing written. It
  // may have been put there to be written to, or to read what is.
  bool foreign_file = false;
};

// What a path names: a file, created if missing; or a device under /dev/, made by the system,
// never created and often reached through a link (/dev/stdout, a name udev gives a printer).
enum class append_target { file, device };

// Opens `path` to append to without blocking: a FIFO with no reader is not waited on. A folder
// that another user may write in (another user's, or one open to its group or to all, as /tmp)
// is shared: there a link in a file's place is not followed, and a file must be the user's own.
// On Windows a link in a file's place is never followed, and a device is a name such as LPT1.
append_opening open_to_append(const std::filesystem::path& path, append_target target);

}  // namespace morvane
