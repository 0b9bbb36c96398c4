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
  // The most bytes of a terminal's reply string swallowed: past them what arrives counts as keys
  // again, so that a string never ended cannot take the keyboard.
  static constexpr std::size_t longest_reply = 1 << 16;

  void feed(std::string_view bytes, time_point now);
  // The next whole key, if one is complete at `now`.
  std::optional<key> take(time_point now);
  // When the bytes held back (the start of a sequence) will be decided without more input.
  std::optional<time_point> deadline() const;

 private:
  // What is being dropped as it arrives, nothing of it held: the rest of a sequence let go for
  // its length (its parameter bytes unless past them, its intermediate bytes and its final
  // byte), or a terminal's reply string up to its end (BEL or ESC \), `string_escape` after an
  // ESC that may begin that end. Bytes arriving an escape delay or more after the last are keys
  // again: a string left unended takes only what follows it at once.
  enum class swallowing { nothing, parameters, intermediates, string, string_escape };

  // Drops the swallowed bytes at the front of `bytes`.
  void swallow(std::string_view& bytes);

  std::string pending_;
  time_point pending_since_{};
  // A carriage return just ended the held bytes: a line feed right after it belongs to it.
  bool carriage_return_taken_ = false;
  swallowing swallowing_ = swallowing::nothing;
  std::size_t string_swallowed_ = 0;
};

}  // namespace morvane
