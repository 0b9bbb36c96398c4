// The few POSIX steps that files and the printer share: whole writes that survive signals, and
// writes to devices and pipes that give up when the other side stops taking bytes.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstddef>
#include <string_view>

namespace morvane {

// Writes all of `text` from `sent` on, advancing `sent`; returns 0 or the system's error.
int write_all(int descriptor, std::string_view text, std::size_t& sent);
// The same at a file offset, for a file whose length the caller keeps.
int write_all_at(int descriptor, std::string_view text, off_t offset);
// Appends `text` whole or not at all: a regular file is cut back to its old end on failure.
int append_whole(int descriptor, std::string_view text);
// Like write_all on a non-blocking descriptor, but fails with ETIMEDOUT once the other side has
// taken no byte for `patience`.
int write_all_within(int descriptor, std::string_view text, std::size_t& sent,
                     std::chrono::milliseconds patience);

void set_close_on_exec(int descriptor);
void set_non_blocking(int descriptor);
// The mode a new file gets: read and write for all, less the umask.
mode_t new_file_mode();

}  // namespace morvane
