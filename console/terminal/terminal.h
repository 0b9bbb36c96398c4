// The console over the real terminal: the screen model painted as VT100/ANSI bytes (on Windows,
// as the console's cells), keys read from the keyboard, the wait for a window large enough, and
// the hand-over to the next program.
#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "console.h"
#include "glyphs.h"
#include "hand_over.h"
#include "key_wait_announcement.h"
#include "keyboard.h"
#include "keys.h"
#include "render.h"

namespace morvane {

// Standard input or output is not an interactive terminal.
struct not_a_terminal : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// What the terminal takes from the settings read at the program's start.
struct terminal_settings {
  hand_over_state handed_over;  // as the program that handed over left it
  key_wait_hook key_wait;
  charset characters;  // as the locale and TERM decide
};

class terminal_console : public console {
 public:
  // Opens the terminal on standard input and output; throws not_a_terminal when either is not
  // a terminal or its modes cannot be read.
  terminal_console(std::filesystem::path program_folder, const terminal_settings& settings);
  ~terminal_console() override;
  terminal_console(const terminal_console&) = delete;
  terminal_console& operator=(const terminal_console&) = delete;

  void take_screen() override;
  [[noreturn]] void hand_over(const std::string& program, const held_file* kept) override;
  bool was_handed_a_screen() const override { return handed_a_screen_; }

  // Puts the terminal back as it was found: its modes, and the normal screen when the suite
  // ran on the alternate one. Called on every way out but a hand-over.
  void restore();

 protected:
  std::optional<key> next_key(bool wait) override;
  void ring() override;

 private:
  // The same on every system (terminal_keys.cpp).
  bool repainted_for_resize();
  std::optional<key> take_key();
  std::optional<key> key_at_hand();
  void wait_at_size_notice();
  // Each system's own.
  bool shows_what_was_painted() const;
  void present();
  void repaint();
  void wait_until_large_enough();

  keyboard keyboard_;
  key_wait_announcer key_wait_;
  unsigned long commands_painted_after_ = 0;  // printer commands started or ended by then
  bool restored_ = false;
  // The hand-over carried the screen it left.
  bool handed_a_screen_ = false;
#ifdef _WIN32
  screen on_console_;
  bool console_known_ = false;  // false until a paint or a hand-over says what it shows
  bool bell_ = false;
  bool handed_over_ = false;  // the console stays as it is, for the next program
#else
  void take_handed_screen(const hand_over_state& handed);
  void write_out(std::string_view bytes);

  std::filesystem::path program_folder_;
  charset charset_;
  screen on_terminal_;
  bool asked_to_grow_ = false;   // the terminal was asked to grow to 80x25
  bool terminal_known_ = false;  // false until a paint or a hand-over says what it shows
  std::string bell_;
  bool alternate_screen_ = false;
  std::string unwritten_;  // bytes that go out at the front of the next write
#endif
};

}  // namespace morvane
