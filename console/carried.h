// What a hand-over carries to the next program in the environment, beside the screen: the
// terminal's modes as the suite first found them, which its end gives back, and the keys the
// handing program read but did not use. Each is plain text, read back only when well formed.
#pragma once

#include <termios.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "keys.h"

namespace morvane {

// The most keys carried: more than anyone types while a program starts.
inline constexpr std::size_t most_carried_keys = 1024;

std::string carried_modes_text(const termios& modes);
// The modes written by carried_modes_text; what the text does not carry comes from `base`.
std::optional<termios> carried_modes(std::string_view text, const termios& base);

// The first most_carried_keys keys.
std::string carried_keys_text(const std::vector<key>& keys);
std::optional<std::vector<key>> carried_keys(std::string_view text);

}  // namespace morvane
