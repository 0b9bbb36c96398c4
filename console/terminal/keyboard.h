// The keyboard of the real terminal: bytes read from standard input without echo (on Windows, the
// console's key events as the bytes a terminal sends for them), decoded into keys, behind any
// keys the program that handed over had read but not used; and the note that the window was
// resized (or the program continued after a stop), which arrives beside them.
#pragma once

#include <chrono>
#include <deque>
#include <optional>
#include <vector>

#include "keys.h"

namespace morvane {

// For poll: rounded up, so that waiting that long reaches the time.
int milliseconds_until(std::chrono::steady_clock::time_point time);

class keyboard {
 public:
  // Keys typed ahead come before any read.
  void type_ahead(const std::vector<key>& keys);

  // Waits up to the timeout (-1: without end) for input or a resize; bytes read go to the
  // decoder. The end of input ends the program.
  void read(int timeout_milliseconds);
  // The next key typed ahead or decoded, if one is complete.
  std::optional<key> take();
  // When a key begun must be complete; nothing when none is begun.
  std::optional<std::chrono::steady_clock::time_point> deadline() const;
  // Forgets every key decoded so far.
  void drop_decoded();
  // The keys read but not taken, a key still arriving waited for.
  std::vector<key> keys_left();

  // Notes a repaint signalled (a resize, a continue) while no key was read, without waiting.
  void take_resize_note();
  // What the terminal shows is unknown: the window was resized, or the program continued.
  bool resized() const { return resized_; }
  void resize_handled() { resized_ = false; }

 private:
  key_decoder decoder_;
  std::deque<key> typed_ahead_;
  bool resized_ = false;
};

}  // namespace morvane
