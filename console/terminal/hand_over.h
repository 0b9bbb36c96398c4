// Everything that crosses the exec from one program of the suite to the next, in the variables
// the next program reads at its start: the terminal's modes as the suite first found them,
// which its end gives back; the keys the handing program read but did not use; the screen the
// terminal shows; and whether the suite runs on the alternate screen. Each variable is plain
// text, read back only when well formed and only by the process it was left for. Where the next
// program runs in the same process (Windows), the state stays in the process instead, and the
// console's modes with the console.
#pragma once

#ifndef _WIN32
#include <sys/types.h>
#include <termios.h>
#endif

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "held_file.h"
#include "keys.h"
#include "screen.h"
#include "variables.h"

namespace morvane {

#ifdef _WIN32

struct hand_over_state {
  std::vector<key> typed_ahead;
  std::optional<screen> shown;  // the cells and cursor the console shows
  std::optional<held_file> held;

  bool operator==(const hand_over_state&) const = default;
};

// What the program that handed over in this process left, as it left it (the held file, for the
// next program's files); the default for the first program. The next program's terminal takes
// the keys and the screen itself, once.
hand_over_state read_hand_over();

#endif
#ifndef _WIN32

// The terminal's modes as a hand-over carries them: the four flag words, the two speeds and
// every control character.
struct carried_modes {
  carried_modes() = default;
  // Taken from a termios as it stands, so that its modes convert where carried ones are asked.
  carried_modes(const termios& modes);

  // `base` with these modes in place of its own; what they do not carry stays as in `base`.
  termios applied_to(termios base) const;

  tcflag_t input_flags = 0;
  tcflag_t output_flags = 0;
  tcflag_t control_flags = 0;
  tcflag_t local_flags = 0;
  speed_t input_speed = 0;
  speed_t output_speed = 0;
  std::array<cc_t, NCCS> control_characters{};

  bool operator==(const carried_modes&) const = default;
};

struct hand_over_state {
  std::optional<carried_modes> found_modes;
  std::vector<key> typed_ahead;
  std::optional<screen> shown;  // the cells and cursor the terminal shows
  bool alternate_screen = false;
  std::optional<held_file> held;

  bool operator==(const hand_over_state&) const = default;
};

// What the handing program left, taken only when it was left for this very process: an exec
// keeps the process id, so the handing program names its own, and variables that name another
// (or none) were left from elsewhere and are all ignored. Of a hand-over to `own_pid`, a variable
// missing or not well formed leaves its default.
hand_over_state read_hand_over(const variable_lookup& variable, pid_t own_pid);
// Sets every variable of `state` for the program that `handing_pid` execs; what `state` does not
// hold is unset (typed-ahead keys too when there are none, so that each is used once).
void write_hand_over(const hand_over_state& state, pid_t handing_pid, const variable_setter& set);

// The most keys carried: more than anyone types while a program starts.
inline constexpr std::size_t most_carried_keys = 1024;

// The texts of the variables, and the values of texts that are well formed.
std::string carried_modes_text(const carried_modes& modes);
std::optional<carried_modes> modes_of_text(std::string_view text);
// The first most_carried_keys keys.
std::string carried_keys_text(const std::vector<key>& keys);
// Nothing when any of them is no key the keyboard decodes (a control byte as a character).
std::optional<std::vector<key>> keys_of_text(std::string_view text);
std::string screen_text(const screen& shown);
std::optional<screen> screen_of_text(std::string_view text);
// The descriptor in decimal, a colon and the name; nothing unless the descriptor is none of the
// terminal's (0 to 2) and the name a plain one of the folder.
std::string held_file_text(const held_file& held);
std::optional<held_file> held_file_of_text(std::string_view text);

#endif

}  // namespace morvane
