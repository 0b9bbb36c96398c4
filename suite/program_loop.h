// The image's programs run one after another in one process: where the system has no exec, a
// program that hands over ends by program_handed_over, and the next one runs here in its place.
#pragma once

#include <span>
#include <string_view>

namespace morvane {

struct program_entry {
  std::string_view name;  // as hand-overs name it, matched without regard to case
  int (*main)(int argc, char** argv);
};

// The name the image was started as: the last part of the path, "mvmenu" for /usr/bin/mvmenu,
// and on Windows "MVMENU" for C:\MORVANE\MVMENU.EXE too, whose extension is no part of it.
std::string_view started_name(const char* path);

// Runs the program of the table named `first` with the image's arguments, then each program a
// hand-over names with its name alone as its arguments, as an exec starts it, until one ends;
// returns its status. A name the table does not have is refused on standard error, status 2.
int run_programs(std::string_view first, std::span<const program_entry> table, int argc,
                 char** argv);

}  // namespace morvane
