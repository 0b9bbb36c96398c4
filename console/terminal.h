// The real terminal: owns termios, the file descriptors and the signals; renders the screen
// model to VT100/ANSI bytes and decodes the keys the terminal sends.
#pragma once

#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "console.h"
#include "glyphs.h"
#include "keys.h"
#include "render.h"

namespace morvane {

// Standard input or output is not an interactive terminal.
struct not_a_terminal : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class terminal_console : public console {
 public:
  // Opens the terminal on standard input and output; throws fatal_error when standard input is
  // not a terminal.
  explicit terminal_console(std::filesystem::path program_folder);
  ~terminal_console() override;
  terminal_console(const terminal_console&) = delete;
  terminal_console& operator=(const terminal_console&) = delete;

  void take_screen() override;
  [[noreturn]] void hand_over(const std::string& program) override;

  // Puts the terminal back as it was found: its modes, and the normal screen when the suite
  // ran on the alternate one. Called on every way out but a hand-over.
  void restore();

 protected:
  std::optional<key> next_key(bool wait) override;
  void ring() override;

 private:
  void present();
  void repaint();
  void wait_until_large_enough();
  void read_keyboard(int timeout_milliseconds);
  std::optional<key> take_key();
  std::optional<key> key_at_hand();
  std::vector<key> keys_typed_ahead();
  void write_out(std::string_view bytes);
  void announce_key_wait();

  std::filesystem::path program_folder_;
  charset charset_;
  screen on_terminal_;
  bool resized_ = false;
  bool asked_to_grow_ = false;   // the terminal was asked to grow to 80x25
  bool terminal_known_ = false;  // false until a paint or a hand-over says what it shows
  key_decoder decoder_;
  std::deque<key> typed_ahead_;  // read by the program that handed over, not used by it
  std::string bell_;
  bool alternate_screen_ = false;
  bool restored_ = false;
  int key_wait_fd_ = -1;
  long bytes_since_wait_ = 0;
  long writes_since_wait_ = 0;
  std::string unwritten_;  // bytes that go out at the front of the next write
};

}  // namespace morvane
