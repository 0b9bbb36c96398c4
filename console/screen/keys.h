// Keys, and the decoder that turns the bytes a terminal sends into keys.
#pragma once

#include <chrono>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

namespace morvane {

enum class key_kind {
  character,  // a printable character: `code` holds its code page 437 value
  enter,
  backspace,
  delete_key,
  left,
  right,
  up,
  down,
  home,
  end,
  insert,
  page_up,
  page_down,
  function,  // F1 to F12: `code` holds the number
  tab,
  escape,
  control,  // Ctrl with a letter: `code` holds the letter's control code (1 to 26)
  redraw,   // Ctrl-L: repaint the screen
  other,    // a sequence the decoder recognises as one key but the suite has no use for
};

struct key {
  key_kind kind = key_kind::other;
  unsigned char code = 0;
  bool operator==(const key&) const = default;
};

// The text poll_key returns for a key: the character itself, or a NUL followed by the key's
// scan code for keys without a character.
std::string key_text(const key& pressed);

class key_decoder {
 public:
  using time_point = std::chrono::steady_clock::time_point;
  // How long a lone ESC waits for the rest of a sequence before it counts as the Escape key.
  static constexpr std::chrono::milliseconds escape_delay{60};

  void feed(std::string_view bytes, time_point now);
  // The next whole key, if one is complete at `now`.
  std::optional<key> take(time_point now);
  // When the bytes held back (the start of a sequence) will be decided without more input.
  std::optional<time_point> deadline() const;

 private:
  std::string pending_;
  time_point pending_since_{};
  // A carriage return just ended the held bytes: a line feed right after it belongs to it.
  bool carriage_return_taken_ = false;
  // A sequence was let go for its length: the rest of it is swallowed as it arrives, its
  // parameter bytes (unless it is past them), its intermediate bytes and its final byte.
  bool swallowing_sequence_ = false;
  bool past_parameters_ = false;
};

}  // namespace morvane
