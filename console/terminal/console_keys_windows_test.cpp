/*
 * Builds key events by hand, turns them into bytes with terminal_bytes_of, feeds those to the key
 * decoder and compares the keys that come out. The expected values are therefore keys and not
 * bytes, so the byte sequences and the decoder are tested as a pair. Time is simulated, and no
 * console is needed.
 */
#include "console_keys_windows.h"

#define WIN32_LEAN_AND_MEAN
#define NOMINMAX 1
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "keys.h"

namespace morvane {
namespace {

// The record starts zeroed, and the repeat count is set to 1 as for a single press. A character of
// 0 stands for a key that types nothing, such as an arrow.
KEY_EVENT_RECORD pressed(WORD virtual_key, wchar_t character, DWORD control_state = 0) {
  KEY_EVENT_RECORD event{};
  event.bKeyDown = TRUE;
  event.wRepeatCount = 1;
  event.wVirtualKeyCode = virtual_key;
  event.uChar.UnicodeChar = character;
  event.dwControlKeyState = control_state;
  return event;
}

KEY_EVENT_RECORD released(WORD virtual_key, wchar_t character) {
  // Keeps the character of the press, so that only the cleared bKeyDown can make the event yield
  // nothing.
  KEY_EVENT_RECORD event = pressed(virtual_key, character);
  event.bKeyDown = FALSE;
  return event;
}

KEY_EVENT_RECORD repeated(WORD virtual_key, wchar_t character, WORD times) {
  KEY_EVENT_RECORD event = pressed(virtual_key, character);
  event.wRepeatCount = times;
  return event;
}

// The keys the decoder makes of the events' bytes, once any sequence begun has timed out.
std::vector<key> keys_of(const std::vector<KEY_EVENT_RECORD>& events) {
  key_decoder decoder;
  // A fixed time replaces the clock, so the escape delay passes without the test having to sleep.
  const auto start = std::chrono::steady_clock::time_point{};
  // Feeding all the events at one instant lets bytes from separate events join: ESC, O and P from
  // three presses decode as F1.
  for (const KEY_EVENT_RECORD& event : events) decoder.feed(terminal_bytes_of(event), start);
  std::vector<key> keys;
  // Asking at the end of the delay settles an ESC that nothing followed, which then comes out as
  // the Esc key instead of staying pending.
  while (const std::optional<key> next = decoder.take(start + key_decoder::escape_delay)) {
    keys.push_back(*next);
  }
  return keys;
}

TEST(ConsoleKeys, EventsBecomeTheKeysATerminalWouldSend) {
  constexpr DWORD ctrl = LEFT_CTRL_PRESSED;
  constexpr DWORD alt = LEFT_ALT_PRESSED;
  // An empty key list means the events must yield nothing at all. Each surrogate half is tested as
  // an event of its own, since the console delivers the two halves separately. Alt with a letter
  // decodes as key_kind::other because of the ESC in front, while AltGr, reported as right Alt
  // with Ctrl, must give the plain character.
  const struct {
    const char* name;
    std::vector<KEY_EVENT_RECORD> events;
    std::vector<key> keys;
  } cases[] = {
      {"a letter", {pressed('A', L'a')}, {{key_kind::character, 'a'}}},
      {"a capital", {pressed('A', L'A', SHIFT_PRESSED)}, {{key_kind::character, 'A'}}},
      {"e acute", {pressed(0, 0x00e9)}, {{key_kind::character, 0x82}}},
      {"a box corner", {pressed(0, 0x2554)}, {{key_kind::character, 0xc9}}},
      {"no code page 437 code", {pressed(0, 0x20ac)}, {}},
      {"half a surrogate pair", {pressed(0, 0xd83d), pressed(0, 0xde00)}, {}},
      {"Backspace", {pressed(VK_BACK, 0x08)}, {{key_kind::backspace, 0}}},
      {"Backspace as DEL", {pressed(VK_BACK, 0x7f)}, {{key_kind::backspace, 0}}},
      {"Enter", {pressed(VK_RETURN, L'\r')}, {{key_kind::enter, 0}}},
      {"Tab", {pressed(VK_TAB, L'\t')}, {{key_kind::tab, 0}}},
      {"Esc", {pressed(VK_ESCAPE, 0x1b)}, {{key_kind::escape, 0}}},
      {"Esc without a character", {pressed(VK_ESCAPE, 0)}, {{key_kind::escape, 0}}},
      {"F1", {pressed(VK_F1, 0)}, {{key_kind::function, 1}}},
      {"F4", {pressed(VK_F4, 0)}, {{key_kind::function, 4}}},
      {"F5", {pressed(VK_F5, 0)}, {{key_kind::function, 5}}},
      {"F10", {pressed(VK_F10, 0)}, {{key_kind::function, 10}}},
      {"F11", {pressed(VK_F11, 0)}, {{key_kind::function, 11}}},
      {"F12", {pressed(VK_F12, 0)}, {{key_kind::function, 12}}},
      {"arrows",
       {pressed(VK_UP, 0), pressed(VK_DOWN, 0), pressed(VK_LEFT, 0), pressed(VK_RIGHT, 0)},
       {{key_kind::up, 0}, {key_kind::down, 0}, {key_kind::left, 0}, {key_kind::right, 0}}},
      {"Ctrl with an arrow", {pressed(VK_UP, 0, ctrl)}, {{key_kind::up, 0}}},
      {"the editing keys",
       {pressed(VK_HOME, 0), pressed(VK_END, 0), pressed(VK_INSERT, 0), pressed(VK_DELETE, 0),
        pressed(VK_PRIOR, 0), pressed(VK_NEXT, 0)},
       {{key_kind::home, 0},
        {key_kind::end, 0},
        {key_kind::insert, 0},
        {key_kind::delete_key, 0},
        {key_kind::page_up, 0},
        {key_kind::page_down, 0}}},
      {"Ctrl-L", {pressed('L', 0x0c, ctrl)}, {{key_kind::redraw, 0}}},
      {"Ctrl-A", {pressed('A', 0x01, ctrl)}, {{key_kind::control, 1}}},
      {"Ctrl-Z", {pressed('Z', 0x1a, ctrl)}, {{key_kind::control, 26}}},
      {"Alt with a letter", {pressed('A', L'a', alt)}, {{key_kind::other, 0}}},
      {"AltGr types", {pressed('Q', L'@', RIGHT_ALT_PRESSED | ctrl)}, {{key_kind::character, '@'}}},
      {"a key released", {released('A', L'a')}, {}},
      {"Shift alone", {pressed(VK_SHIFT, 0, SHIFT_PRESSED)}, {}},
      {"a key held",
       {repeated('X', L'x', 3)},
       {{key_kind::character, 'x'}, {key_kind::character, 'x'}, {key_kind::character, 'x'}}},
      {"a terminal's F1 passed through",
       {pressed(VK_ESCAPE, 0x1b), pressed('O', L'O', SHIFT_PRESSED), pressed('P', L'P')},
       {{key_kind::function, 1}}},
  };
  for (const auto& tested : cases) {
    // The case name is printed on a mismatch, since all the cases share this one line.
    EXPECT_EQ(keys_of(tested.events), tested.keys) << tested.name;
  }
}

}  // namespace
}  // namespace morvane
