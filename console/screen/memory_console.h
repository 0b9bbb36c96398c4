// A console on an in-memory screen, fed with scripted keys: whole programs run on it in tests.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "console.h"

namespace morvane {

class memory_console : public console {
 public:
  // The program asked for a key that the script does not have.
  struct out_of_keys {};
  // The program handed control to another one.
  struct handed_over {
    std::string program;
  };

  void type(std::string_view characters);
  void press(key pressed);
  // Types a line and Enter.
  void answer(std::string_view line);
  // Types a line and Enter ahead of every key still in the script: the reply to a question the
  // program asks only now, such as its error trap's.
  void answer_next(std::string_view line);
  // Called each time the program waits for a key, before the key is taken; the screen is then
  // what the user would see.
  void watch_key_waits(std::function<void(const memory_console&)> watcher) {
    key_wait_watcher_ = std::move(watcher);
  }

  int beeps() const { return beeps_; }
  // The text shown at a row from a column, as code page 437 bytes.
  std::string text_at(int row, int column, int length) const {
    return screen_.text_at(row, column, length);
  }
  std::string row_text(int row) const { return screen_.row_text(row); }
  // Columns 1 to 79 of every row, one line each, trailing blanks kept.
  std::string picture_of_screen() const;
  // Starts from a screen another program left, as handed over.
  void show_screen(const screen& left) {
    screen_ = left;
    handed_a_screen_ = true;
  }

  // False until a program hands over on this console or show_screen gives it a screen.
  bool was_handed_a_screen() const override { return handed_a_screen_; }
  [[noreturn]] void hand_over(const std::string& program, const held_file* kept) override;

 protected:
  std::optional<key> next_key(bool wait) override;
  void ring() override { ++beeps_; }

 private:
  std::deque<key> script_;
  std::function<void(const memory_console&)> key_wait_watcher_;
  int beeps_ = 0;
  bool handed_a_screen_ = false;
};

}  // namespace morvane
