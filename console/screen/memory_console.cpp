/*
 * Keeps one queue of scripted keys: typing appends at the back, the program's reads take from the
 * front, and a blocking read of an empty queue throws.
 */
#include "memory_console.h"

namespace morvane {

void memory_console::type(std::string_view characters) {
  for (char character : characters) {
    if (character == '\r' || character == '\n') {
      script_.push_back({key_kind::enter, 0});
    } else {
      script_.push_back({key_kind::character, static_cast<unsigned char>(character)});
    }
  }
}

void memory_console::press(key pressed) {
  script_.push_back(pressed);
}

void memory_console::answer(std::string_view line) {
  type(line);
  press({key_kind::enter, 0});
}

void memory_console::answer_next(std::string_view line) {
  std::deque<key> reply;
  // The pending keys are set aside so that answer() fills an empty script; with x pending, the
  // reply "no" leaves n, o, Enter, x.
  reply.swap(script_);
  answer(line);
  script_.insert(script_.end(), reply.begin(), reply.end());
}

std::string memory_console::picture_of_screen() const {
  std::string text;
  for (int row = 1; row <= screen_rows; ++row) {
    text += screen_.text_at(row, 1, screen_columns - 1);
    text += '\n';
  }
  return text;
}

// The next program run on this console is handed its screen.
void memory_console::hand_over(const std::string& program, const held_file* /*kept*/) {
  handed_a_screen_ = true;
  throw handed_over{program};
}

std::optional<key> memory_console::next_key(bool wait) {
  // The watcher runs even when the script is empty, so it sees the last screen before out_of_keys
  // is thrown.
  if (wait && key_wait_watcher_) key_wait_watcher_(*this);
  if (script_.empty()) {
    if (wait) throw out_of_keys{};
    return std::nullopt;
  }
  const key pressed = script_.front();
  script_.pop_front();
  return pressed;
}

}  // namespace morvane
