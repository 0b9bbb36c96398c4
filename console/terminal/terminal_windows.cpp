#include "terminal.h"

#include <io.h>

#include <optional>
#include <vector>

#include "console_cells_windows.h"
#include "errors.h"
#include "names.h"
#include "program_handed_over.h"
#include "program_names.h"
#include "size_notice.h"
#include "started_commands.h"
#include "windows_console.h"

namespace morvane {

namespace {

bool large_enough(windows_console::window_size size) {
  return size.rows >= screen_rows && size.columns >= screen_columns;
}

// The bell sounds after the paint, as on a terminal, where it goes out with the paint's bytes.
void finish_paint(key_wait_announcer& key_wait, bool& bell, windows_console::drawn done) {
  key_wait.count_written(done.cells, done.writes);
  if (bell) windows_console::beep();
  bell = false;
}

bool is_suite_program(std::string_view name) {
  for (const std::string_view program : program_name::every) {
    if (same_name(program, name)) return true;
  }
  return false;
}

// The held file as the next program takes it: the files of this one close theirs as the hand-over
// unwinds, and a duplicate keeps the same open file, and its lock, for the next.
std::optional<held_file> kept_open(const held_file* kept, const std::string& program) {
  if (kept == nullptr) return std::nullopt;
  const int duplicate = ::_dup(kept->descriptor);
  if (duplicate < 0) throw_fatal_error(error_code::program_not_started, program);
  return held_file{duplicate, kept->name};
}

}  // namespace

// The characters are the console's own: every code page 437 code has its Unicode character.
// No program file is needed to hand over to: the image runs the next program's main itself.
terminal_console::terminal_console(std::filesystem::path /*program_folder*/,
                                   const terminal_settings& settings)
    : key_wait_(settings.key_wait) {
  windows_console::take();
  // The program that handed over left its state in the process, not in the settings.
  if (std::optional<hand_over_state> handed = windows_console::take_left_state()) {
    keyboard_.type_ahead(handed->typed_ahead);
    if (handed->shown) {
      screen_ = *handed->shown;
      on_console_ = *handed->shown;
      console_known_ = true;
      handed_a_screen_ = true;
    }
  }
  commands_painted_after_ = started_or_ended_commands();
}

terminal_console::~terminal_console() {
  if (!handed_over_) restore();
}

void terminal_console::take_screen() {
  windows_console::take_own_buffer();
  console_known_ = false;
}

// A printer command may have written on the console since the last paint.
bool terminal_console::shows_what_was_painted() const {
  return console_known_ && commands_painted_after_ == started_or_ended_commands();
}

void terminal_console::present() {
  if (!shows_what_was_painted() || !large_enough(windows_console::window())) {
    repaint();
    return;
  }
  finish_paint(key_wait_, bell_,
               windows_console::draw(screen_, changed_runs(on_console_, screen_), false));
  on_console_ = screen_;
}

void terminal_console::repaint() {
  if (!large_enough(windows_console::window())) wait_until_large_enough();
  finish_paint(key_wait_, bell_, windows_console::draw(screen_, every_row(), true));
  on_console_ = screen_;
  console_known_ = true;
  commands_painted_after_ = started_or_ended_commands();
}

void terminal_console::ring() {
  bell_ = true;
}

void terminal_console::wait_until_large_enough() {
  for (windows_console::window_size size = windows_console::window(); !large_enough(size);
       size = windows_console::window()) {
    const windows_console::drawn done =
        windows_console::draw_lines(size_notice(size.rows, size.columns));
    key_wait_.count_written(done.cells, done.writes);
    wait_at_size_notice();
  }
  keyboard_.resize_handled();
}

void terminal_console::restore() {
  if (restored_) return;
  restored_ = true;
  if (console_known_ && large_enough(windows_console::window())) {
    const bool changes_only = shows_what_was_painted();
    finish_paint(key_wait_, bell_,
                 windows_console::draw(
                     screen_, changes_only ? changed_runs(on_console_, screen_) : every_row(),
                     !changes_only));
  }
  windows_console::give_back();
}

// The next program runs in this process: the console stays taken, and what it shows, with the
// keys read and not used, waits in the process for that program's terminal.
void terminal_console::hand_over(const std::string& program, const held_file* kept) {
  if (!is_suite_program(program)) throw_fatal_error(error_code::program_not_started, program);
  // A key still arriving is waited for, as this program would have.
  std::vector<key> typed_ahead = keyboard_.keys_left();
  if (!repainted_for_resize()) present();
  windows_console::leave_for_next_program(
      {.typed_ahead = std::move(typed_ahead), .shown = screen_, .held = kept_open(kept, program)});
  handed_over_ = true;
  throw program_handed_over{program};
}

}  // namespace morvane
