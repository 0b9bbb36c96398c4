// The keys of the real terminal, on every system: the screen presented before the wait for one,
// and a resize or Ctrl-L repainted.
#include "terminal.h"

namespace morvane {

bool terminal_console::repainted_for_resize() {
  if (!keyboard_.resized()) return false;
  keyboard_.resize_handled();
  repaint();
  return true;
}

// A key decoded already, or complete in what the keyboard holds without waiting; nothing while
// a resize waits to be painted.
std::optional<key> terminal_console::key_at_hand() {
  bool read = false;
  while (!keyboard_.resized()) {
    if (const std::optional<key> pressed = take_key()) {
      if (pressed->kind != key_kind::redraw) return pressed;
    } else if (read) {
      return std::nullopt;
    } else {
      keyboard_.read(0);
      read = true;
    }
  }
  return std::nullopt;
}

// Keys already waiting are taken before the screen is presented, so that a paste or answers
// typed ahead are drawn in one write once they are all handled.
std::optional<key> terminal_console::next_key(bool wait) {
  if (const std::optional<key> pressed = key_at_hand()) return pressed;
  present();
  if (!wait) {
    keyboard_.read(0);
    const std::optional<key> pressed = take_key();
    return pressed && pressed->kind != key_kind::redraw ? pressed : std::nullopt;
  }
  bool announced = false;
  for (;;) {
    if (const std::optional<key> pressed = take_key()) {
      if (pressed->kind != key_kind::redraw) return pressed;
      announced = false;
      continue;
    }
    int timeout = -1;
    if (const auto deadline = keyboard_.deadline()) {
      timeout = milliseconds_until(*deadline);
    } else if (!announced) {
      // Keys typed already are no wait: a test typing ahead must not be told of one.
      keyboard_.read(0);
      if (keyboard_.deadline() || keyboard_.resized()) continue;
      key_wait_.announce();
      announced = true;
    }
    keyboard_.read(timeout);
  }
}

// Keys typed while the window is too small are dropped: they were typed at a message.
void terminal_console::wait_at_size_notice() {
  key_wait_.announce();
  keyboard_.read(-1);
  keyboard_.drop_decoded();
}

// The next key; a resize or Ctrl-L repaints the screen first.
std::optional<key> terminal_console::take_key() {
  if (repainted_for_resize()) return key{key_kind::redraw};
  const std::optional<key> pressed = keyboard_.take();
  if (pressed && pressed->kind == key_kind::redraw) repaint();
  return pressed;
}

}  // namespace morvane
