#include "keyboard.h"

#define WIN32_LEAN_AND_MEAN
#define NOMINMAX 1
#include <windows.h>

#include <string>

#include "console_keys_windows.h"
#include "errors.h"
#include "windows_console.h"

namespace morvane {

namespace {

constexpr std::string_view ctrl_c = "\x03";

}  // namespace

void keyboard::read(int timeout_milliseconds) {
  HANDLE input = windows_console::input();
  const DWORD wait = timeout_milliseconds < 0 ? INFINITE : static_cast<DWORD>(timeout_milliseconds);
  const DWORD ready = WaitForSingleObject(input, wait);
  if (ready == WAIT_TIMEOUT) return;
  INPUT_RECORD events[64];
  DWORD count = 0;
  if (ready != WAIT_OBJECT_0 || !ReadConsoleInputW(input, events, 64, &count)) {
    throw_fatal_error(error_code::end_of_keyboard, "keyboard");
  }
  std::string bytes;
  for (DWORD at = 0; at < count; ++at) {
    if (events[at].EventType == WINDOW_BUFFER_SIZE_EVENT) resized_ = true;
    if (events[at].EventType != KEY_EVENT) continue;
    const std::string typed = terminal_bytes_of(events[at].Event.KeyEvent);
    // Arrives as a key only where the console was left without processed input.
    if (typed == ctrl_c) windows_console::end_suite(windows_console::interrupted_status);
    bytes += typed;
  }
  if (!bytes.empty()) decoder_.feed(bytes, std::chrono::steady_clock::now());
}

// A resize is an event among the keys, read in its turn: after a hand-over, by the next program.
void keyboard::take_resize_note() {}

}  // namespace morvane
