#include "keys.h"

#include "glyphs.h"

namespace morvane {

namespace {

constexpr char escape_byte = '\x1b';
constexpr char bell_byte = '\a';
// Longer runs of parameter bytes are no key: they are let go rather than waited on.
constexpr std::size_t longest_sequence = 32;
// ESC [ M and three bytes, each whatever the button, column and row make it.
constexpr std::size_t mouse_report_length = 6;
constexpr std::string_view mouse_report_start = "\x1b[M";

// How a sequence taken before its end ends: its remaining bytes are still to come, and are
// dropped as they arrive.
enum class cut_sequence { none, in_parameters, in_intermediates, in_string };

struct decoded {
  key pressed;
  std::size_t length;
  cut_sequence cut = cut_sequence::none;
};
// Nothing while the bytes may still grow into a longer key.
using decoding = std::optional<decoded>;

struct letter_key {
  char final_byte;
  key pressed;
};
// Keys sent as ESC [ or ESC O and one letter.
constexpr letter_key letter_keys[] = {
    {'A', {key_kind::up, 0}},       {'B', {key_kind::down, 0}},     {'C', {key_kind::right, 0}},
    {'D', {key_kind::left, 0}},     {'H', {key_kind::home, 0}},     {'F', {key_kind::end, 0}},
    {'P', {key_kind::function, 1}}, {'Q', {key_kind::function, 2}}, {'R', {key_kind::function, 3}},
    {'S', {key_kind::function, 4}},
};

struct numbered_key {
  int number;
  key pressed;
};
// Keys sent as ESC [ number ~.
constexpr numbered_key numbered_keys[] = {
    {1, {key_kind::home, 0}},       {2, {key_kind::insert, 0}},     {3, {key_kind::delete_key, 0}},
    {4, {key_kind::end, 0}},        {5, {key_kind::page_up, 0}},    {6, {key_kind::page_down, 0}},
    {7, {key_kind::home, 0}},       {8, {key_kind::end, 0}},        {11, {key_kind::function, 1}},
    {12, {key_kind::function, 2}},  {13, {key_kind::function, 3}},  {14, {key_kind::function, 4}},
    {15, {key_kind::function, 5}},  {17, {key_kind::function, 6}},  {18, {key_kind::function, 7}},
    {19, {key_kind::function, 8}},  {20, {key_kind::function, 9}},  {21, {key_kind::function, 10}},
    {23, {key_kind::function, 11}}, {24, {key_kind::function, 12}},
};

struct scan_code {
  key_kind kind;
  unsigned char code;
};
// The PC keyboard's scan codes for the keys without a character.
constexpr scan_code scan_codes[] = {
    {key_kind::up, 72},        {key_kind::down, 80},       {key_kind::left, 75},
    {key_kind::right, 77},     {key_kind::home, 71},       {key_kind::end, 79},
    {key_kind::insert, 82},    {key_kind::delete_key, 83}, {key_kind::page_up, 73},
    {key_kind::page_down, 81},
};

constexpr key other_key{key_kind::other, 0};

bool is_parameter(unsigned char byte) {
  return byte >= 0x30 && byte <= 0x3f;
}
bool is_intermediate(unsigned char byte) {
  return byte >= 0x20 && byte <= 0x2f;
}
bool is_final(unsigned char byte) {
  return byte >= 0x40 && byte <= 0x7e;
}
// What follows ESC to begin a string that the terminal sends up to its end: an operating system
// command, a device control string, an application program command, a privacy message or a
// start of string.
bool begins_string(char byte) {
  return byte == ']' || byte == 'P' || byte == '_' || byte == '^' || byte == 'X';
}

// The number before the first ';' of the parameters; 0 when there is none.
int first_number(std::string_view parameters) {
  int number = 0;
  for (char digit : parameters) {
    if (digit < '0' || digit > '9' || number > 1000) break;
    number = number * 10 + (digit - '0');
  }
  return number;
}

key sequence_key(std::string_view parameters, char final_byte, bool ss3) {
  const int number = first_number(parameters);
  if (final_byte == '~' && !ss3) {
    for (const numbered_key& known : numbered_keys) {
      if (known.number == number) return known.pressed;
    }
    return other_key;
  }
  // A first number above 1 is no key of ours (cursor reports end in R too).
  if (number > 1) return other_key;
  for (const letter_key& known : letter_keys) {
    if (known.final_byte == final_byte) return known.pressed;
  }
  return other_key;
}

// ESC [ or ESC O, then parameter bytes, intermediate bytes and one final byte.
decoding decode_sequence(std::string_view bytes, bool timed_out) {
  const bool ss3 = bytes[1] == 'O';
  // The mouse's report in the old form: its three bytes are no keys, whatever they are.
  if (!ss3 && bytes.size() > 2 && bytes[2] == 'M') {
    if (bytes.size() >= mouse_report_length) return decoded{other_key, mouse_report_length};
    return timed_out ? decoding{{other_key, bytes.size()}} : std::nullopt;
  }
  // The Linux console sends F1 to F5 as ESC [ [ and a letter A to E.
  if (!ss3 && bytes.size() > 2 && bytes[2] == '[') {
    if (bytes.size() == 3) return timed_out ? decoding{{other_key, 3}} : std::nullopt;
    if (bytes[3] >= 'A' && bytes[3] <= 'E') {
      return decoded{{key_kind::function, static_cast<unsigned char>(bytes[3] - 'A' + 1)}, 4};
    }
    return decoded{other_key, 3};
  }
  std::size_t at = 2;
  while (at < bytes.size() && is_parameter(bytes[at])) ++at;
  const std::size_t parameters_end = at;
  while (at < bytes.size() && is_intermediate(bytes[at])) ++at;
  if (at == bytes.size()) {
    if (at >= longest_sequence) {
      return decoded{
          other_key, at,
          at == parameters_end ? cut_sequence::in_parameters : cut_sequence::in_intermediates};
    }
    if (timed_out) return decoded{other_key, at};
    return std::nullopt;
  }
  // A byte that cannot be in a sequence ends it unfinished and starts the next key.
  if (!is_final(bytes[at])) return decoded{other_key, at};
  // Too long a sequence is no key, as when it is let go before its final byte arrives.
  if (at != parameters_end || at >= longest_sequence) return decoded{other_key, at + 1};
  return decoded{sequence_key(bytes.substr(2, parameters_end - 2), bytes[at], ss3), at + 1};
}

// One character of UTF-8; a byte that does not fit is one key by itself.
decoding decode_utf8(std::string_view bytes, bool timed_out) {
  const auto lead = static_cast<unsigned char>(bytes[0]);
  std::size_t length = 0;
  unsigned char lowest_second = 0x80;
  unsigned char highest_second = 0xbf;
  if (lead >= 0xc2 && lead <= 0xdf) {
    length = 2;
  } else if (lead >= 0xe0 && lead <= 0xef) {
    length = 3;
    if (lead == 0xe0) lowest_second = 0xa0;   // overlong
    if (lead == 0xed) highest_second = 0x9f;  // surrogates
  } else if (lead >= 0xf0 && lead <= 0xf4) {
    length = 4;
    if (lead == 0xf0) lowest_second = 0x90;   // overlong
    if (lead == 0xf4) highest_second = 0x8f;  // beyond U+10FFFF
  } else {
    return decoded{other_key, 1};
  }
  char32_t character = lead & (0x7fu >> length);
  for (std::size_t at = 1; at < length; ++at) {
    if (at >= bytes.size()) return timed_out ? decoding{{other_key, 1}} : std::nullopt;
    const auto byte = static_cast<unsigned char>(bytes[at]);
    const unsigned char lowest = at == 1 ? lowest_second : 0x80;
    const unsigned char highest = at == 1 ? highest_second : 0xbf;
    if (byte < lowest || byte > highest) return decoded{other_key, 1};
    character = (character << 6) | (byte & 0x3fu);
  }
  if (const std::optional<unsigned char> code = cp437_of(character)) {
    return decoded{{key_kind::character, *code}, length};
  }
  return decoded{other_key, length};
}

decoding decode(std::string_view bytes, bool timed_out, bool after_alt = false);

decoding decode_escape(std::string_view bytes, bool timed_out, bool after_alt) {
  if (bytes.size() == 1) return timed_out ? decoding{{{key_kind::escape, 0}, 1}} : std::nullopt;
  if (bytes[1] == '[' || bytes[1] == 'O') return decode_sequence(bytes, timed_out);
  // A reply string is one key from its start: the rest is dropped as it arrives.
  if (begins_string(bytes[1])) return decoded{other_key, 2, cut_sequence::in_string};
  // Alt sends ESC before the key; a second ESC after that is the Escape key itself.
  if (after_alt) return decoded{{key_kind::escape, 0}, 1};
  const decoding alt_of = decode(bytes.substr(1), timed_out, true);
  if (!alt_of) return std::nullopt;
  return decoded{other_key, 1 + alt_of->length, alt_of->cut};
}

decoding decode(std::string_view bytes, bool timed_out, bool after_alt) {
  const auto byte = static_cast<unsigned char>(bytes[0]);
  if (byte == escape_byte) return decode_escape(bytes, timed_out, after_alt);
  if (byte >= 0x80) return decode_utf8(bytes, timed_out);
  if (byte == '\r') {
    const bool line_feed_follows = bytes.size() > 1 && bytes[1] == '\n';
    return decoded{{key_kind::enter, 0}, line_feed_follows ? 2u : 1u};
  }
  if (byte >= 32 && byte <= 126) return decoded{{key_kind::character, byte}, 1};
  switch (byte) {
    case '\n':
      return decoded{{key_kind::enter, 0}, 1};
    case 0x7f:
    case '\b':
      return decoded{{key_kind::backspace, 0}, 1};
    case '\t':
      return decoded{{key_kind::tab, 0}, 1};
    case '\f':
      return decoded{{key_kind::redraw, 0}, 1};
  }
  if (byte >= 1 && byte <= 26) return decoded{{key_kind::control, byte}, 1};
  return decoded{other_key, 1};
}

}  // namespace

std::string key_text(const key& pressed) {
  switch (pressed.kind) {
    case key_kind::character:
    case key_kind::control:
      return std::string(1, static_cast<char>(pressed.code));
    case key_kind::enter:
      return "\r";
    case key_kind::backspace:
      return "\b";
    case key_kind::tab:
      return "\t";
    case key_kind::escape:
      return "\x1b";
    case key_kind::redraw:
      return "\f";
    default:
      break;
  }
  unsigned char scan = 0;
  if (pressed.kind == key_kind::function && pressed.code >= 1 && pressed.code <= 12) {
    scan = static_cast<unsigned char>(pressed.code + (pressed.code <= 10 ? 58 : 122));
  }
  for (const scan_code& known : scan_codes) {
    if (known.kind == pressed.kind) scan = known.code;
  }
  return std::string{'\0', static_cast<char>(scan)};
}

void key_decoder::feed(std::string_view bytes, time_point now) {
  if (bytes.empty()) return;
  // What belongs to the last key comes with it; bytes that arrive later are keys of their own.
  const bool following = now - pending_since_ < escape_delay;
  if (carriage_return_taken_ && pending_.empty() && bytes[0] == '\n' && following) {
    bytes.remove_prefix(1);
  }
  carriage_return_taken_ = false;
  if (!following) swallowing_ = swallowing::nothing;
  if (swallowing_ == swallowing::string_escape && !bytes.empty()) {
    // No backslash: the string ended unfinished, and its ESC begins the next key.
    swallowing_ = swallowing::nothing;
    if (bytes[0] == '\\') {
      bytes.remove_prefix(1);
    } else {
      pending_ += escape_byte;
    }
  }
  swallow(bytes);
  pending_ += bytes;
  pending_since_ = now;
}

void key_decoder::swallow(std::string_view& bytes) {
  while (swallowing_ != swallowing::nothing && !bytes.empty()) {
    const auto byte = static_cast<unsigned char>(bytes[0]);
    if (swallowing_ == swallowing::string) {
      if (byte == bell_byte) {
        swallowing_ = swallowing::nothing;
      } else if (byte == escape_byte) {
        // An ESC is the string's end with a backslash after it, else the next key's start.
        if (bytes.size() == 1) {
          swallowing_ = swallowing::string_escape;
        } else {
          swallowing_ = swallowing::nothing;
          if (bytes[1] != '\\') return;
          bytes.remove_prefix(1);
        }
      } else if (++string_swallowed_ > key_decoder::longest_reply) {
        swallowing_ = swallowing::nothing;
        return;
      }
    } else if (is_intermediate(byte)) {
      swallowing_ = swallowing::intermediates;
    } else if (!is_parameter(byte) || swallowing_ == swallowing::intermediates) {
      // The final byte is the sequence's last; any other byte starts the next key.
      swallowing_ = swallowing::nothing;
      if (!is_final(byte)) return;
    }
    bytes.remove_prefix(1);
  }
}

std::optional<key> key_decoder::take(time_point now) {
  if (pending_.empty()) return std::nullopt;
  const decoding next = decode(pending_, now - pending_since_ >= escape_delay);
  if (!next) return std::nullopt;
  // A key is not held back for a line feed that may follow its carriage return, nor for the rest
  // of a sequence too long to be one: those bytes are dropped on arrival.
  // A carriage return inside a mouse report is a coordinate, not a line's end.
  const bool mouse_report =
      next->length >= mouse_report_length && std::string_view(pending_)
                                                 .substr(next->length - mouse_report_length)
                                                 .starts_with(mouse_report_start);
  carriage_return_taken_ =
      !mouse_report && next->length == pending_.size() && pending_.back() == '\r';
  pending_.erase(0, next->length);
  switch (next->cut) {
    case cut_sequence::none:
      return next->pressed;
    case cut_sequence::in_parameters:
      swallowing_ = swallowing::parameters;
      break;
    case cut_sequence::in_intermediates:
      swallowing_ = swallowing::intermediates;
      break;
    case cut_sequence::in_string:
      swallowing_ = swallowing::string;
      string_swallowed_ = 0;
      break;
  }
  // The rest of the sequence may have come with it.
  std::string_view rest = pending_;
  swallow(rest);
  pending_.erase(0, pending_.size() - rest.size());
  return next->pressed;
}

std::optional<key_decoder::time_point> key_decoder::deadline() const {
  if (pending_.empty()) return std::nullopt;
  if (decode(pending_, false)) return pending_since_;
  return pending_since_ + escape_delay;
}

}  // namespace morvane
