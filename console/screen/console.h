// The one console every program talks through: the screen model, line entry and key polling.
// A backend (the real terminal, or the in-memory screen of the tests) supplies the keys and
// makes the screen show the model before each read.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "items.h"
#include "keys.h"
#include "screen.h"

namespace morvane {

struct held_file;

// The longest line read_line takes.
inline constexpr int longest_line = 255;

class console {
 public:
  virtual ~console() = default;

  void move_cursor(int row, int column);
  // Shows the items from the cursor; unless `stay`, the cursor then goes to column 1 of the
  // next row.
  void show_items(const std::vector<item>& items, bool stay = true);
  void show(std::string_view text);
  void show_at(int row, int column, std::string_view text);
  void clear_screen();
  void beep();

  // Line entry at the cursor, echoed and editable until Enter; the cursor then goes to column 1
  // of the next row.
  std::string read_line(std::string_view prompt = "");
  // The text of a waiting key, taken and not shown; "" at once when none is waiting.
  std::string poll_key();
  // Waits for one key and returns its text; the key is not shown.
  std::string wait_key();

  const screen& shown() const { return screen_; }

  // Prepares the terminal for the suite: the alternate screen, all 25 rows for the programs.
  virtual void take_screen() {}
  // Whether the program that handed over left its screen to this one; a program started alone
  // finds none.
  virtual bool was_handed_a_screen() const { return false; }
  // Ends this program and starts `program` in its place, the screen staying as it is, and
  // `kept` (when not null) open for it.
  [[noreturn]] virtual void hand_over(const std::string& program, const held_file* kept) = 0;

 protected:
  // Makes the screen show the model, then returns the next key; when `wait` is false it returns
  // nothing at once if no key is waiting.
  virtual std::optional<key> next_key(bool wait) = 0;
  virtual void ring() = 0;

  screen screen_;

 private:
  void show_line_window(int row, int column, const std::string& line, int position,
                        int& first_shown, int& width_shown);
};

}  // namespace morvane
