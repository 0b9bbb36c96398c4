// The names of the suite's six programs, as hand-overs and reports name them; each is typed, and
// its file named, in lower case. The build reads its list of programs from this file.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace morvane::program_name {

inline constexpr std::string_view start = "MVSTART";
inline constexpr std::string_view menu = "MVMENU";
inline constexpr std::string_view guide = "MVGUIDE";
inline constexpr std::string_view income = "MVINCOME";
inline constexpr std::string_view print = "MVPRINT";
inline constexpr std::string_view withhold = "MVWITHLD";

// The program image is the first; the others are links to it.
inline constexpr std::array<std::string_view, 6> every{start, menu, guide, income, print, withhold};

// Every program as typed, in a sentence: "mvstart, mvmenu, ... and mvwithld".
std::string listed_commands();

}  // namespace morvane::program_name
