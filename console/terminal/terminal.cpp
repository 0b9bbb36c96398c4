#include "terminal.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <string_view>
#include <vector>

#include "errors.h"
#include "names.h"
#include "posix_io.h"
#include "process_variables.h"
#include "size_notice.h"
#include "started_commands.h"
#include "terminal_modes.h"

namespace morvane {

namespace {

constexpr std::string_view enter_alternate = "\x1b[?1049h";
constexpr std::string_view leave_alternate = "\x1b[?1049l";

// The modes of the terminal on standard input and output, which must both be terminals.
termios terminal_modes_now() {
  if (!isatty(STDIN_FILENO)) {
    throw not_a_terminal("standard input is not a terminal");
  }
  if (!isatty(STDOUT_FILENO)) {
    throw not_a_terminal("standard output is not a terminal");
  }
  const std::optional<termios> modes = modes_of_terminal();
  if (!modes) {
    throw not_a_terminal("the terminal's modes cannot be read");
  }
  return *modes;
}

struct terminal_size {
  int rows = screen_rows;
  int columns = screen_columns;
};

terminal_size size_of_terminal() {
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_row == 0 || size.ws_col == 0) {
    return {};
  }
  return {size.ws_row, size.ws_col};
}

bool large_enough(terminal_size size) {
  return size.rows >= screen_rows && size.columns >= screen_columns;
}

// The program of that name beside the running one, its name matched without regard to case.
std::filesystem::path find_program(const std::filesystem::path& folder, std::string_view name) {
  const std::optional<std::string> entry = matching_entry(folder, name);
  return entry ? folder / *entry : std::filesystem::path();
}

}  // namespace

terminal_console::terminal_console(std::filesystem::path program_folder,
                                   const terminal_settings& settings)
    : key_wait_(settings.key_wait),
      handed_a_screen_(settings.handed_over.shown.has_value()),
      program_folder_(std::move(program_folder)),
      charset_(settings.characters) {
  const hand_over_state& handed = settings.handed_over;
  const termios modes_now = terminal_modes_now();
  // A hand-over leaves the terminal raw: found cooked, it was put back meanwhile, and the modes
  // found now are the shell's.
  const bool handed_over = handed.found_modes && is_raw(modes_now);
  if (handed_over) keyboard_.type_ahead(handed.typed_ahead);
  take_handed_screen(handed);
  take_terminal(handed_over ? handed.found_modes->applied_to(modes_now) : modes_now);
  commands_painted_after_ = started_or_ended_commands();
}

terminal_console::~terminal_console() {
  restore();
}

void terminal_console::take_handed_screen(const hand_over_state& handed) {
  if (handed.shown) {
    screen_ = *handed.shown;
    on_terminal_ = *handed.shown;
    terminal_known_ = true;
  }
  alternate_screen_ = handed.alternate_screen;
  note_alternate_screen(alternate_screen_);
}

// The switch goes out with the first paint, in the same write.
void terminal_console::take_screen() {
  unwritten_ = enter_alternate;
  alternate_screen_ = true;
  terminal_known_ = false;
}

void terminal_console::write_out(std::string_view bytes) {
  std::string out = std::move(unwritten_);
  unwritten_.clear();
  out += bytes;
  if (out.empty()) return;
  if (alternate_screen_) note_alternate_screen(true);
  const long writes = write_whole(STDOUT_FILENO, out);
  key_wait_.count_written(static_cast<long>(out.size()), writes);
}

// A printer command may have written on the terminal since the last paint.
bool terminal_console::shows_what_was_painted() const {
  return terminal_known_ && commands_painted_after_ == started_or_ended_commands();
}

void terminal_console::present() {
  // Also before a hand-over, whose next program takes the screen as known.
  if (take_lost_screen_note()) terminal_known_ = false;
  if (!shows_what_was_painted() || !large_enough(size_of_terminal())) {
    repaint();
  } else {
    write_out(render_changes(on_terminal_, screen_, charset_) + bell_);
    on_terminal_ = screen_;
  }
  bell_.clear();
}

void terminal_console::repaint() {
  if (!large_enough(size_of_terminal())) wait_until_large_enough();
  take_lost_screen_note();
  write_out(render_full(screen_, charset_) + bell_);
  bell_.clear();
  on_terminal_ = screen_;
  terminal_known_ = true;
  commands_painted_after_ = started_or_ended_commands();
}

void terminal_console::ring() {
  bell_ += '\a';
}

void terminal_console::wait_until_large_enough() {
  for (terminal_size size = size_of_terminal(); !large_enough(size); size = size_of_terminal()) {
    std::string message;
    // Asked once: a terminal that refuses, or a user who wants the window small, is not nagged.
    if (!asked_to_grow_) message += grow_request(size.rows, size.columns);
    asked_to_grow_ = true;
    message += "\x1b[0m\x1b[H\x1b[2J";
    int row = 1;
    for (const std::string& line : size_notice(size.rows, size.columns)) {
      message += "\x1b[" + std::to_string(row++) + ";1H" + line;
    }
    write_out(message);
    wait_at_size_notice();
  }
  keyboard_.resize_handled();
}

void terminal_console::restore() {
  if (restored_) return;
  restored_ = true;
  // The last changes and the way back to the normal screen, in one write.
  std::string last;
  if (large_enough(size_of_terminal()) && terminal_known_) {
    last = shows_what_was_painted() ? render_changes(on_terminal_, screen_, charset_)
                                    : render_full(screen_, charset_);
    last += bell_;
  }
  if (alternate_screen_) last += leave_alternate;
  write_out(last);
  note_alternate_screen(false);
  give_back_modes();
}

void terminal_console::hand_over(const std::string& program, const held_file* kept) {
  const std::filesystem::path path = find_program(program_folder_, program);
  if (path.empty()) throw_fatal_error(error_code::program_not_started, program);
  // A key still arriving is waited for, as this program would have.
  std::vector<key> typed_ahead = keyboard_.keys_left();
  // The next program paints changes only: a resize noted while no key was read is painted whole
  // here.
  keyboard_.take_resize_note();
  if (!repainted_for_resize()) present();
  const hand_over_state state{.found_modes = modes_to_give_back(),
                              .typed_ahead = std::move(typed_ahead),
                              .shown = screen_,
                              .alternate_screen = alternate_screen_,
                              .held = kept != nullptr ? std::optional(*kept) : std::nullopt};
  write_hand_over(state, ::getpid(), set_process_variable);
  write_key_wait_hook(key_wait_.passed_on(), set_process_variable);
  {
    // The terminal stays raw: keys typed while the next program starts wait for it unechoed.
    const ending_signals_blocked blocked;
    // Continued after a stop since the paint above: the next program takes the screen as known.
    if (take_lost_screen_note()) write_out(render_full(screen_, charset_));
    // Started by its full path, so that it finds its folder the same way on every system.
    const std::string name = path.string();
    char* const arguments[] = {const_cast<char*>(name.c_str()), nullptr};
    // Open across this exec alone: no command the programs start ever gets it.
    if (kept != nullptr) ::fcntl(kept->descriptor, F_SETFD, 0);
    ::execv(path.c_str(), arguments);
    if (kept != nullptr) set_close_on_exec(kept->descriptor);
  }
  throw_fatal_error(error_code::program_not_started, path.string());
}

}  // namespace morvane
