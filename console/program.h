// What every program's main does: open the terminal and the files, run the program's steps, and
// on every way out put the terminal back as the program found it.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "console.h"
#include "files.h"

namespace morvane {

// Closes every file and hands control to the program of that name.
[[noreturn]] void run_program(console& screen, files& disk, const std::string& program);

// The file of a program started as `name`: a path with a folder as given, or a bare name found
// on PATH as the shell found it.
std::filesystem::path started_program(const char* name);

using program_steps = std::function<void(console&, files&)>;

// Runs `steps` on the real terminal; returns the exit status of the program.
int run_main(std::string_view program, int argc, char** argv, const program_steps& steps);

}  // namespace morvane
