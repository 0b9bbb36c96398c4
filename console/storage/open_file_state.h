// One open file number's state, and the system's steps on stored files that files.cpp takes
// (files_posix.cpp, files_windows.cpp). For files.cpp and those alone.
#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "files.h"
#include "held_file.h"
#include "posix_io.h"
#include "value_lines.h"

namespace morvane {

struct files::open_file_state {
  enum class use { input, output, append, device };

  open_file_state(use how, std::string_view given) : what(how), name(given) {}
  // Closes the descriptor, and removes a partial not made the target.
  ~open_file_state();
  open_file_state(const open_file_state&) = delete;
  open_file_state& operator=(const open_file_state&) = delete;

  use what;
  std::string name;  // as the program gave it
  std::filesystem::path target;

  std::string text;       // input: the whole file, or nothing of one too long
  bool too_long = false;  // input: longer than longest_stored_file
  read_position next;

  int descriptor = -1;
  std::filesystem::path partial;  // output: the file that becomes the target at close; removed
                                  // if unfinished
  file_offset written = 0;        // output: the length of the lines written whole

  std::string line;  // what print_items has put on the current line, not yet sent
};

[[noreturn]] void fail_file_step(int code, std::string_view subject);

// A stored file is a plain file: a FIFO, a device or a folder in its place is refused.
void refuse_unless_plain_file(int descriptor, std::string_view name);
// Reads up to `size` bytes at `offset`: 0 with what was `got` (0 at the end), or the system's
// error.
int read_at(int descriptor, char* into, std::size_t size, file_offset offset, std::size_t& got);
// Reads a stored file whole from its descriptor; one too long is kept as nothing but that.
void read_whole(files::open_file_state& file);
// Reads an input file whole at its opening.
void read_input_file(files::open_file_state& file, bool exists);
// Waits within `patience` until no other holder keeps the existing target locked, as a suite
// keeps the summary it saved until it is printed; then refuses it as a file already open.
void wait_until_let_go(const files::open_file_state& file, std::chrono::milliseconds patience);
// Removes the partial at `path` if no writer holds it locked.
void remove_if_stale(const std::filesystem::path& path);
// Makes the partial, named from `stem`, open and locked from the start.
void make_partial(files::open_file_state& file, const std::string& stem);
// The name a partial of this process starts with after its prefix.
std::string partial_owner();
// Cuts an output file's partial back to the lines written whole, for a retry.
void cut_back_partial(files::open_file_state& file);
// Makes the whole partial the target, on the disk: 0, or the system's error with the partial
// as it was. The descriptor then stays open on the target, locked, where `keep` asks it.
int replace_target(files::open_file_state& file, const std::filesystem::path& directory, bool keep);
// The handed file when it is a plain file, kept from any command the program starts.
std::optional<held_file> plain_handed_file(std::optional<held_file> handed);
// Closes a file kept for or by a hand-over, letting go of its lock.
void let_go(std::optional<held_file>& file);

}  // namespace morvane
