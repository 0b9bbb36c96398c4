/*
 * Turns one console key event into the bytes a terminal would send. terminal_bytes_of drops
 * releases, looks the virtual key up in a fixed table and falls back to character_bytes for the
 * rest, then repeats the result.
 */
#include "console_keys_windows.h"

#define WIN32_LEAN_AND_MEAN
#define NOMINMAX 1
#include <windows.h>

#include <algorithm>
#include <string_view>

#include "code_page_437.h"
#include "glyphs.h"

namespace morvane {

namespace {

// The table is searched by virtual key alone, so Shift, Ctrl and Alt make no difference to these
// keys.
struct sequence_of_key {
  WORD virtual_key;
  std::string_view bytes;
};

constexpr sequence_of_key sequences[] = {
    {VK_UP, "\x1b[A"},
    {VK_DOWN, "\x1b[B"},
    {VK_RIGHT, "\x1b[C"},
    {VK_LEFT, "\x1b[D"},
    {VK_HOME, "\x1b[H"},
    {VK_END, "\x1b[F"},
    {VK_INSERT, "\x1b[2~"},
    {VK_DELETE, "\x1b[3~"},
    {VK_PRIOR, "\x1b[5~"},
    {VK_NEXT, "\x1b[6~"},
    {VK_F1, "\x1bOP"},
    {VK_F2, "\x1bOQ"},
    {VK_F3, "\x1bOR"},
    {VK_F4, "\x1bOS"},
    {VK_F5, "\x1b[15~"},
    {VK_F6, "\x1b[17~"},
    {VK_F7, "\x1b[18~"},
    {VK_F8, "\x1b[19~"},
    {VK_F9, "\x1b[20~"},
    {VK_F10, "\x1b[21~"},
    {VK_F11, "\x1b[23~"},
    {VK_F12, "\x1b[24~"},
    // Wine gives Esc no character.
    {VK_ESCAPE, "\x1b"},
};

std::string character_bytes(const KEY_EVENT_RECORD& event) {
  const char32_t character = event.uChar.UnicodeChar;
  if (character == 0) return {};
  // Control codes leave before the code page test and the Alt prefix: Ctrl-A is the single byte
  // 0x01, with or without Alt.
  if (character < 0x20 || character == 0x7f) return std::string(1, static_cast<char>(character));
  // A surrogate, half of a character beyond code page 437, has no code either.
  if (!cp437_of(character)) return {};
  const DWORD alt = event.dwControlKeyState & (LEFT_ALT_PRESSED | RIGHT_ALT_PRESSED);
  const DWORD ctrl = event.dwControlKeyState & (LEFT_CTRL_PRESSED | RIGHT_CTRL_PRESSED);
  // AltGr is Ctrl and Alt together, and types the character itself.
  const std::string meta = alt != 0 && ctrl == 0 ? "\x1b" : "";
  return meta + utf8_of(character);
}

}  // namespace

std::string terminal_bytes_of(const KEY_EVENT_RECORD& event) {
  if (!event.bKeyDown) return {};
  std::string once;
  const auto known = std::find_if(std::begin(sequences), std::end(sequences),
                                  [&event](const sequence_of_key& sequence) {
                                    return sequence.virtual_key == event.wVirtualKeyCode;
                                  });
  // The table comes first, so Esc gives one ESC byte whether or not its event carries the
  // character 0x1b.
  once = known != std::end(sequences) ? std::string(known->bytes) : character_bytes(event);
  std::string bytes;
  // A repeat count of 0 counts as one press; a count of 3 on x gives "xxx".
  for (WORD count = 0; count < std::max<WORD>(event.wRepeatCount, 1); ++count) bytes += once;
  return bytes;
}

}  // namespace morvane
