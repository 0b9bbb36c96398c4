/*
 * Hands out keys in the order they were typed: first those carried over from the previous program,
 * then those the decoder makes of the bytes read.
 */
#include "keyboard.h"

#include <algorithm>

namespace morvane {

int milliseconds_until(std::chrono::steady_clock::time_point time) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
      time - std::chrono::steady_clock::now());
  // The cast drops fractions, so one is added to keep a wait from ending early: 4.3 ms left gives
  // 5. The upper bound keeps the result within an int.
  return static_cast<int>(std::clamp<long long>(left.count() + 1, 0, 1 << 30));
}

void keyboard::type_ahead(const std::vector<key>& keys) {
  typed_ahead_.assign(keys.begin(), keys.end());
}

std::optional<key> keyboard::take() {
  if (!typed_ahead_.empty()) {
    const key pressed = typed_ahead_.front();
    typed_ahead_.pop_front();
    return pressed;
  }
  return decoder_.take(std::chrono::steady_clock::now());
}

std::optional<std::chrono::steady_clock::time_point> keyboard::deadline() const {
  return decoder_.deadline();
}

// Keys typed ahead stay; only the decoder is emptied.
void keyboard::drop_decoded() {
  while (decoder_.take(std::chrono::steady_clock::now())) {
  }
}

std::vector<key> keyboard::keys_left() {
  std::vector<key> typed(typed_ahead_.begin(), typed_ahead_.end());
  for (;;) {
    while (const std::optional<key> pressed = decoder_.take(std::chrono::steady_clock::now())) {
      typed.push_back(*pressed);
    }
    // A deadline means the decoder still holds an unfinished key. Reading until then either
    // completes it or lets the time run out, and the next turn collects the result.
    const auto deadline = decoder_.deadline();
    if (!deadline) return typed;
    read(milliseconds_until(*deadline));
  }
}

}  // namespace morvane
