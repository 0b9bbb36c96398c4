// The few POSIX steps that files and the printer share: whole writes that survive signals, and
// writes to devices and pipes that give up when the other side stops taking bytes. On Windows the
// descriptors are the C runtime's, and the errors GetLastError codes.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace morvane {

// A place in a file, as wide on every system.
using file_offset = std::int64_t;

// Writes all of `text` from `sent` on, advancing `sent`; returns 0 or the system's error.
int write_all(int descriptor, std::string_view text, std::size_t& sent);
// The same at a file offset, for a file whose length the caller keeps.
int write_all_at(int descriptor, std::string_view text, file_offset offset);
// Appends `text` whole or not at all: a regular file is cut back to its old end on failure.
int append_whole(int descriptor, std::string_view text);
// Like write_all on a non-blocking descriptor, but fails with ETIMEDOUT (ERROR_TIMEOUT) once the
// other side has taken no byte for `patience`.
int write_all_within(int descriptor, std::string_view text, std::size_t& sent,
                     std::chrono::milliseconds patience);

// Keeps the descriptor from the programs this one starts.
void set_close_on_exec(int descriptor);
// A write then takes what fits and returns (on Windows, a pipe's).
void set_non_blocking(int descriptor);
#ifndef _WIN32
// The mode a new file gets: read and write for all, less the umask.
mode_t new_file_mode();
#endif

}  // namespace morvane
