/*
 * Turns terminal modes and lists of keys into plain text, and reads such text back either whole or
 * not at all. Both readers pass their text to numbers_of, which splits and checks the fields, and
 * then hold every number against the type it must fit before casting it. The readers find a value
 * by its position alone, so a change to the order written needs the same change where it is read.
 * Nothing is kept between calls.
 */
#include "carried.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <limits>

namespace morvane {

namespace {

// Modes: the four flag words, the input and output speeds and every control character, in
// hexadecimal, separated by colons.
constexpr std::size_t mode_fields = 6 + NCCS;

void append_hex(std::string& text, unsigned long long value) {
  // An unsigned long long of 64 bits takes at most 16 hexadecimal digits, so to_chars cannot run
  // out of room here. It writes no terminator; the end is written.ptr.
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
    // The last field has no separator after it: find then gives npos, which the minimum turns into
    // the end of the text.
    const std::size_t end = std::min(text.find(separator), text.size());
    const std::string_view field = text.substr(0, end);
    unsigned long long number = 0;
    const auto read = std::from_chars(field.data(), field.data() + field.size(), number, base);
    // from_chars stops at the first character it cannot use and still reports success: "0x5" in
    // base 16 reads as 0 and stops at the x. Only the pointer test refuses that; a number too
    // large for the type shows in ec.
    if (field.empty() || read.ec != std::errc() || read.ptr != field.data() + field.size()) {
      return std::nullopt;
    }
    numbers.push_back(number);
    if (numbers.size() > count) return std::nullopt;
    // A text ending in a separator does not stop here: "1:" has its end at 1 of 2, so one more
    // round meets an empty field and refuses it.
    if (end == text.size()) break;
    text.remove_prefix(end + 1);
  }
  if (numbers.size() != count) return std::nullopt;
  return numbers;
}

template <typename field_type>
bool fits(unsigned long long number) {
  return number <= std::numeric_limits<field_type>::max();
}

}  // namespace

std::string carried_modes_text(const termios& modes) {
  std::string text;
  for (const unsigned long long field : {static_cast<unsigned long long>(modes.c_iflag),
                                         static_cast<unsigned long long>(modes.c_oflag),
                                         static_cast<unsigned long long>(modes.c_cflag),
                                         static_cast<unsigned long long>(modes.c_lflag),
                                         static_cast<unsigned long long>(cfgetispeed(&modes)),
                                         static_cast<unsigned long long>(cfgetospeed(&modes))}) {
    // The order is what carried_modes indexes by: flags in fields 0 to 3, speeds in 4 and 5,
    // control characters from 6.
    append_hex(text, field);
    text += ':';
  }
  for (std::size_t index = 0; index < NCCS; ++index) {
    if (index > 0) text += ':';
    append_hex(text, modes.c_cc[index]);
  }
  return text;
}

std::optional<termios> carried_modes(std::string_view text, const termios& base) {
  const auto numbers = numbers_of(text, ':', 16, mode_fields);
  if (!numbers) return std::nullopt;
  const std::vector<unsigned long long>& field = *numbers;
  // Checked before the casts below, which would silently drop the high bits of a larger number.
  for (std::size_t index = 0; index < 4; ++index) {
    if (!fits<tcflag_t>(field[index])) return std::nullopt;
  }
  if (!fits<speed_t>(field[4]) || !fits<speed_t>(field[5])) return std::nullopt;
  for (std::size_t index = 6; index < mode_fields; ++index) {
    if (!fits<cc_t>(field[index])) return std::nullopt;
  }
  termios modes = base;
  modes.c_iflag = static_cast<tcflag_t>(field[0]);
  modes.c_oflag = static_cast<tcflag_t>(field[1]);
  modes.c_cflag = static_cast<tcflag_t>(field[2]);
  modes.c_lflag = static_cast<tcflag_t>(field[3]);
  // Set after c_cflag, since a system may keep the speed in bits of that word and a later
  // assignment would overwrite it. A number can fit speed_t and still be no speed, which these
  // calls report.
  if (cfsetispeed(&modes, static_cast<speed_t>(field[4])) != 0 ||
      cfsetospeed(&modes, static_cast<speed_t>(field[5])) != 0) {
    return std::nullopt;
  }
  for (std::size_t index = 0; index < NCCS; ++index) {
    modes.c_cc[index] = static_cast<cc_t>(field[6 + index]);
  }
  return modes;
}

// Keys: each its kind's number and its code, in decimal, joined by a dot; keys separated by
// commas.
std::string carried_keys_text(const std::vector<key>& keys) {
  std::string text;
  // Keys past the limit are left out, because carried_keys refuses a text that holds more.
  for (std::size_t index = 0; index < keys.size() && index < most_carried_keys; ++index) {
    if (index > 0) text += ',';
    text += std::to_string(static_cast<int>(keys[index].kind)) + '.' +
            std::to_string(static_cast<int>(keys[index].code));
  }
  return text;
}

std::optional<std::vector<key>> carried_keys(std::string_view text) {
  std::vector<key> keys;
  // No keys are written as an empty text, which numbers_of would refuse as an empty field.
  if (text.empty()) return keys;
  for (;;) {
    const std::size_t end = std::min(text.find(','), text.size());
    const auto pair = numbers_of(text.substr(0, end), '.', 10, 2);
    // This bound relies on `other` having the highest number in key_kind; a kind numbered above it
    // would be written but refused here.
    if (!pair || (*pair)[0] > static_cast<unsigned long long>(key_kind::other) ||
        !fits<unsigned char>((*pair)[1]) || keys.size() == most_carried_keys) {
      return std::nullopt;
    }
    keys.push_back({static_cast<key_kind>((*pair)[0]), static_cast<unsigned char>((*pair)[1])});
    if (end == text.size()) return keys;
    text.remove_prefix(end + 1);
  }
}

}  // namespace morvane
