// What the entry library asks of the system, which each system answers in a file of its own: the
// program's own file and folder, and where a report goes when standard error takes none.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace morvane {

// The program's file at `candidate`, when there is one the system would start.
std::optional<std::filesystem::path> program_file_at(const std::filesystem::path& candidate);

// The folder the programs of the suite are found in: the one this program was started from.
std::filesystem::path program_folder(char** argv, const std::optional<std::string>& search_path);

// Standard error is open: closed at the start, it may have been taken since by a file of the
// program's own, and is not written to then.
bool error_stream_open();

// Standard output when it is the terminal, else the process's console or controlling terminal.
void put_on_terminal(std::string_view text);

}  // namespace morvane
