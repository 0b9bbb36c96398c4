/*
 * Carries the terminal's state from one program to the next as text in named variables.
 * write_hand_over turns each part of the state into text, and read_hand_over parses it back once
 * the process id shows that the variables are meant for this process. Each writer has a parser for
 * the same format, so the two must change together. A parser refuses a malformed text whole
 * instead of returning part of it.
 */
#include "hand_over.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <iterator>
#include <limits>

#include "terminal_modes.h"
#include "variable_number.h"

namespace morvane {

namespace {

// Writer and reader share these names, so a program built with a different name would not find
// that part of the state.
constexpr const char* modes_variable = "MORVANE_TERMINAL_MODES";
constexpr const char* typed_ahead_variable = "MORVANE_TYPED_AHEAD";
constexpr const char* screen_variable = "MORVANE_SCREEN";
constexpr const char* alternate_variable = "MORVANE_ALTERNATE_SCREEN";
constexpr const char* held_file_variable = "MORVANE_HELD_FILE";
// The process id of the program that handed over, which the program it execs keeps.
constexpr const char* handing_pid_variable = "MORVANE_HAND_OVER_PID";

// Modes: the four flag words, the input and output speeds and every control character, in
// hexadecimal, separated by colons.
constexpr std::size_t mode_fields = 6 + NCCS;

// Writes no leading zeros and no prefix: 255 becomes "ff" and 0 becomes "0". A 64-bit value needs
// at most 16 digits, so the buffer always has room and the result needs no check.
void append_hex(std::string& text, unsigned long long value) {
  char digits[20];
  const auto written = std::to_chars(std::begin(digits), std::end(digits), value, 16);
  text.append(digits, written.ptr);
}

// The numbers of a text of fields separated by `separator`, each in `base`; nothing unless every
// field is digits only and the count is `count`.
std::optional<std::vector<unsigned long long>> numbers_of(std::string_view text, char separator,
                                                          int base, std::size_t count) {
  std::vector<unsigned long long> numbers;
  for (;;) {
    // Without a further separator find gives npos, and min turns that into the end of the text,
    // which makes the rest the last field.
    const std::size_t end = std::min(text.find(separator), text.size());
    const std::string_view field = text.substr(0, end);
    unsigned long long number = 0;
    const auto read = std::from_chars(field.data(), field.data() + field.size(), number, base);
    // from_chars stops at the first character that is no digit, so the end pointer must be
    // compared too: "12x" would otherwise read as 12. A number too large for the type sets ec. A
    // trailing separator leaves an empty last field and is refused here.
    if (field.empty() || read.ec != std::errc() || read.ptr != field.data() + field.size()) {
      return std::nullopt;
    }
    numbers.push_back(number);
    // Stops at the first field too many instead of reading a long text to its end.
    if (numbers.size() > count) return std::nullopt;
    if (end == text.size()) break;
    text.remove_prefix(end + 1);
  }
  if (numbers.size() != count) return std::nullopt;
  return numbers;
}

// Used before each narrowing cast, which would drop the high bits without notice: 256 cast to an
// 8-bit type becomes 0.
template <typename field_type>
bool fits(unsigned long long number) {
  return number <= std::numeric_limits<field_type>::max();
}

// Screen: two hex digits a cell, row by row, then ":" and the cursor's row and column.
constexpr char hex_digits[] = "0123456789abcdef";

// Whether the key decoder yields that key: a character that shows as one (never a control
// byte), Ctrl with a letter that is no key of its own (Backspace, Tab, Enter, Ctrl-L), F1 to F12,
// or a key of another kind, which has no code.
bool is_a_key(const key& pressed) {
  const unsigned char code = pressed.code;
  switch (pressed.kind) {
    case key_kind::character:
      // 127 is left out because DEL decodes as Backspace and not as a character.
      return (code >= 32 && code <= 126) || code >= 128;
    case key_kind::control:
      return code >= 1 && code <= 26 && code != '\b' && code != '\t' && code != '\n' &&
             code != '\f' && code != '\r';
    case key_kind::function:
      return code >= 1 && code <= 12;
    default:
      return code == 0;
  }
}

// Takes lowercase digits only, as screen_text writes them; -1 marks anything else, uppercase
// included.
int hex_value(char digit) {
  if (digit >= '0' && digit <= '9') return digit - '0';
  if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
  return -1;
}

}  // namespace

carried_modes::carried_modes(const termios& modes)
    : input_flags(modes.c_iflag),
      output_flags(modes.c_oflag),
      control_flags(modes.c_cflag),
      local_flags(modes.c_lflag),
      input_speed(cfgetispeed(&modes)),
      output_speed(cfgetospeed(&modes)) {
  std::copy(std::begin(modes.c_cc), std::end(modes.c_cc), control_characters.begin());
}

// Replaces the flags, speeds and control characters and leaves whatever else the system keeps in a
// termios as it is in the base. The control flags go in before the speeds because some systems
// store the speed in those same flags, and a later assignment would overwrite it.
termios carried_modes::applied_to(termios base) const {
  base.c_iflag = input_flags;
  base.c_oflag = output_flags;
  base.c_cflag = control_flags;
  base.c_lflag = local_flags;
  // Speeds read from a text were tried when it was read.
  cfsetispeed(&base, input_speed);
  cfsetospeed(&base, output_speed);
  std::copy(control_characters.begin(), control_characters.end(), std::begin(base.c_cc));
  return base;
}

// Each part is read on its own, so a malformed one is left out without costing the others. A
// missing variable leaves the default of its field.
hand_over_state read_hand_over(const variable_lookup& variable, pid_t own_pid) {
  hand_over_state state;
  const char* handing_pid = variable(handing_pid_variable);
  // A program started by exec keeps its process id, but a child process inherits the variables
  // under a new one. If process 500 hands over, the program it becomes is still 500 and takes the
  // state, while a child 501 gets the default state. A malformed number gives no value, which
  // never equals own_pid.
  if (handing_pid == nullptr ||
      number_in_range(handing_pid, 1, std::numeric_limits<pid_t>::max()) != own_pid) {
    return state;
  }
  if (const char* modes = variable(modes_variable)) {
    state.found_modes = modes_of_text(modes);
    // Modes that would leave Ctrl-C dead, or the shell a terminal it cannot use, are not taken:
    // the terminal's modes found now stand for its own.
    if (state.found_modes && !fit_to_give_back(state.found_modes->applied_to(termios{}))) {
      state.found_modes.reset();
    }
  }
  if (const char* typed = variable(typed_ahead_variable)) {
    // One bad key discards the whole list, so the program never acts on part of what was typed.
    state.typed_ahead = keys_of_text(typed).value_or(std::vector<key>{});
  }
  if (const char* shown = variable(screen_variable)) state.shown = screen_of_text(shown);
  if (const char* alternate = variable(alternate_variable)) {
    state.alternate_screen = std::strcmp(alternate, "1") == 0;
  }
  if (const char* held = variable(held_file_variable)) state.held = held_file_of_text(held);
  return state;
}

// Passes every variable to the setter, with nullopt for a part that has no value, so that the
// setter learns of the absent ones too. The process id must be that of the process that will exec,
// or read_hand_over ignores the rest.
void write_hand_over(const hand_over_state& state, pid_t handing_pid, const variable_setter& set) {
  set(handing_pid_variable, std::to_string(handing_pid));
  set(screen_variable,
      state.shown ? std::optional<std::string>(screen_text(*state.shown)) : std::nullopt);
  set(alternate_variable, state.alternate_screen ? "1" : "0");
  set(modes_variable, state.found_modes
                          ? std::optional<std::string>(carried_modes_text(*state.found_modes))
                          : std::nullopt);
  set(typed_ahead_variable, state.typed_ahead.empty()
                                ? std::nullopt
                                : std::optional<std::string>(carried_keys_text(state.typed_ahead)));
  set(held_file_variable,
      state.held ? std::optional<std::string>(held_file_text(*state.held)) : std::nullopt);
}

std::string carried_modes_text(const carried_modes& modes) {
  std::string text;
  // The order here is the one modes_of_text reads back by index, 0 to 5.
  for (const unsigned long long field : {static_cast<unsigned long long>(modes.input_flags),
                                         static_cast<unsigned long long>(modes.output_flags),
                                         static_cast<unsigned long long>(modes.control_flags),
                                         static_cast<unsigned long long>(modes.local_flags),
                                         static_cast<unsigned long long>(modes.input_speed),
                                         static_cast<unsigned long long>(modes.output_speed)}) {
    append_hex(text, field);
    text += ':';
  }
  // The sixth field has already left a colon, so these put one only between themselves. A colon at
  // the end would read as an empty field and make the whole text invalid.
  for (std::size_t index = 0; index < NCCS; ++index) {
    if (index > 0) text += ':';
    append_hex(text, modes.control_characters[index]);
  }
  return text;
}

// The number of fields depends on NCCS, so a text written with a different number of control
// characters is refused.
std::optional<carried_modes> modes_of_text(std::string_view text) {
  const auto numbers = numbers_of(text, ':', 16, mode_fields);
  if (!numbers) return std::nullopt;
  const std::vector<unsigned long long>& field = *numbers;
  for (std::size_t index = 0; index < 4; ++index) {
    if (!fits<tcflag_t>(field[index])) return std::nullopt;
  }
  if (!fits<speed_t>(field[4]) || !fits<speed_t>(field[5])) return std::nullopt;
  for (std::size_t index = 6; index < mode_fields; ++index) {
    if (!fits<cc_t>(field[index])) return std::nullopt;
  }
  carried_modes modes;
  modes.input_flags = static_cast<tcflag_t>(field[0]);
  modes.output_flags = static_cast<tcflag_t>(field[1]);
  modes.control_flags = static_cast<tcflag_t>(field[2]);
  modes.local_flags = static_cast<tcflag_t>(field[3]);
  modes.input_speed = static_cast<speed_t>(field[4]);
  modes.output_speed = static_cast<speed_t>(field[5]);
  // Tries both speeds on a scratch termios, because applied_to does not look at the results of
  // these calls. A speed the system does not accept refuses the whole text.
  termios tried{};
  if (cfsetispeed(&tried, modes.input_speed) != 0 || cfsetospeed(&tried, modes.output_speed) != 0) {
    return std::nullopt;
  }
  for (std::size_t index = 0; index < NCCS; ++index) {
    modes.control_characters[index] = static_cast<cc_t>(field[6 + index]);
  }
  return modes;
}

// Keys: each its kind's number and its code, in decimal, joined by a dot; keys separated by
// commas.
std::string carried_keys_text(const std::vector<key>& keys) {
  std::string text;
  // Keys past most_carried_keys are dropped, the latest typed first, because keys_of_text refuses
  // a longer list whole. A key of kind 3 with code 97 is written as "3.97".
  for (std::size_t index = 0; index < keys.size() && index < most_carried_keys; ++index) {
    if (index > 0) text += ',';
    text += std::to_string(static_cast<int>(keys[index].kind)) + '.' +
            std::to_string(static_cast<int>(keys[index].code));
  }
  return text;
}

std::optional<std::vector<key>> keys_of_text(std::string_view text) {
  std::vector<key> keys;
  // An empty text is a valid empty list; without this test it would fail as an empty field.
  if (text.empty()) return keys;
  for (;;) {
    const std::size_t end = std::min(text.find(','), text.size());
    const auto pair = numbers_of(text.substr(0, end), '.', 10, 2);
    // The range test relies on key_kind::other having the highest number: a kind added after it
    // would be refused. It must also come before the cast to key_kind below.
    if (!pair || (*pair)[0] > static_cast<unsigned long long>(key_kind::other) ||
        !fits<unsigned char>((*pair)[1]) || keys.size() == most_carried_keys) {
      return std::nullopt;
    }
    const key pressed{static_cast<key_kind>((*pair)[0]), static_cast<unsigned char>((*pair)[1])};
    // A number in range is not enough: a function key 13 or an arrow with a code is refused, since
    // the decoder would not yield it.
    if (!is_a_key(pressed)) return std::nullopt;
    keys.push_back(pressed);
    if (end == text.size()) return keys;
    text.remove_prefix(end + 1);
  }
}

std::string screen_text(const screen& shown) {
  std::string text;
  // With 25 rows of 80 columns the cells take 4000 digits, and the longest cursor part, ":25,80",
  // takes 6 more.
  text.reserve(screen_rows * screen_columns * 2 + 8);
  for (int row = 1; row <= screen_rows; ++row) {
    for (int column = 1; column <= screen_columns; ++column) {
      const unsigned char code = shown.at(row, column);
      text += hex_digits[code >> 4];
      text += hex_digits[code & 15];
    }
  }
  text += ':' + std::to_string(shown.cursor_row()) + ',' + std::to_string(shown.cursor_column());
  return text;
}

// The inverse of screen_text. The cells have a fixed length, so the colon must stand exactly after
// them.
std::optional<screen> screen_of_text(std::string_view text) {
  const std::size_t cells_length = screen_rows * screen_columns * 2;
  // The shortest cursor part, ":1,1", has 4 characters. Testing the size first keeps this index
  // and those in the loop within the text.
  if (text.size() < cells_length + 4 || text[cells_length] != ':') return std::nullopt;
  screen parsed;
  std::size_t at = 0;
  for (int row = 1; row <= screen_rows; ++row) {
    for (int column = 1; column <= screen_columns; ++column, at += 2) {
      const int high = hex_value(text[at]);
      const int low = hex_value(text[at + 1]);
      if (high < 0 || low < 0) return std::nullopt;
      // The digits "c9" give 12 * 16 + 9 = 201.
      parsed.set(row, column, static_cast<unsigned char>(high * 16 + low));
    }
  }
  const std::string_view cursor = text.substr(cells_length + 1);
  const std::size_t comma = cursor.find(',');
  if (comma == std::string_view::npos) return std::nullopt;
  // Both numbers count from 1, so a cursor at row 0 or one past the last row refuses the screen.
  const std::optional<long long> row = number_in_range(cursor.substr(0, comma), 1, screen_rows);
  const std::optional<long long> column =
      number_in_range(cursor.substr(comma + 1), 1, screen_columns);
  if (!row || !column) return std::nullopt;
  parsed.set_cursor(static_cast<int>(*row), static_cast<int>(*column));
  return parsed;
}

std::string held_file_text(const held_file& held) {
  return std::to_string(held.descriptor) + ':' + held.name;
}

// Splits at the first colon, so the name may hold colons itself: "5:a:b" is descriptor 5 with the
// name "a:b".
std::optional<held_file> held_file_of_text(std::string_view text) {
  const std::size_t colon = text.find(':');
  if (colon == std::string_view::npos) return std::nullopt;
  // Descriptors 0 to 2 are standard input, output and error, so a held file starts at 3.
  const std::optional<long long> descriptor =
      number_in_range(text.substr(0, colon), 3, std::numeric_limits<int>::max());
  const std::string_view name = text.substr(colon + 1);
  // The name must be a single path component: a slash, "." or ".." would lead to another folder or
  // name a folder itself.
  if (!descriptor || name.empty() || name == "." || name == ".." ||
      name.find('/') != std::string_view::npos) {
    return std::nullopt;
  }
  return held_file{static_cast<int>(*descriptor), std::string(name)};
}

}  // namespace morvane
