/*
 * Holds the Windows console for the process, from taking it to giving it back. take() keeps the
 * modes found and makes the keys raw, take_own_buffer() copies the user's window before covering
 * it with a second buffer, the draw functions paint on whichever buffer is in use, and give_back()
 * undoes it all. They share one console_state, and console_lock keeps paints and the give-back
 * apart when a control event arrives on another thread. take() must come first; once the console
 * is given back, paints do nothing until it is taken again.
 */
#include "windows_console.h"

#define WIN32_LEAN_AND_MEAN
// Without this, windows.h defines max as a macro, which breaks std::max below.
#define NOMINMAX 1
#include <windows.h>

#include <algorithm>
#include <mutex>

#include "code_page_437.h"
#include "started_commands.h"
#include "terminal.h"

namespace morvane::windows_console {

namespace {

// The statuses a POSIX shell shows for the signals these stand for: SIGHUP for a window closed,
// SIGTERM for a session ending.
constexpr unsigned hung_up_status = 129;
// Each is 128 plus the signal's number: 128 + 1 for SIGHUP, 128 + 15 for SIGTERM.
constexpr unsigned terminated_status = 143;

// A row of the user's window, as it was when the suite's buffer covered it.
struct saved_row {
  // Counted from the top of the buffer, not of the window, so the cells go back to the row they
  // came from.
  SHORT row = 0;
  std::vector<CHAR_INFO> cells;
};

struct console_state {
  bool taken = false;
  HANDLE input = nullptr;
  HANDLE user_buffer = nullptr;
  // Null until take_own_buffer succeeds; until then drawing_buffer gives the user's buffer.
  HANDLE own_buffer = nullptr;
  DWORD input_mode_found = 0;
  DWORD output_mode_found = 0;
  SHORT user_left = 0;
  std::vector<saved_row> user_rows;
  COORD user_cursor{};
  std::optional<hand_over_state> left;
};

console_state& state() {
  static console_state kept;
  return kept;
}

// Held by every paint and by the give-back, which the control handler runs on a thread of its
// own: the user's screen is never painted over once it is given back.
std::mutex& console_lock() {
  static std::mutex lock;
  return lock;
}

HANDLE drawing_buffer() {
  const console_state& held = state();
  return held.own_buffer != nullptr ? held.own_buffer : held.user_buffer;
}

// end_suite does not return, so no case runs on into the next. FALSE passes an event not listed
// here to the next handler.
BOOL WINAPI on_control(DWORD event) {
  switch (event) {
    case CTRL_C_EVENT:
    case CTRL_BREAK_EVENT:
      end_suite(interrupted_status);
    case CTRL_CLOSE_EVENT:
      end_suite(hung_up_status);
    case CTRL_LOGOFF_EVENT:
    case CTRL_SHUTDOWN_EVENT:
      end_suite(terminated_status);
    default:
      return FALSE;
  }
}

// Keys one at a time, unechoed, with the window's resizes among them; Ctrl-C still signals.
DWORD raw_input_mode(DWORD found) {
  // Virtual terminal input is cleared too, so that special keys arrive as key records and not as
  // escape sequences.
  const DWORD cooked =
      ENABLE_LINE_INPUT | ENABLE_ECHO_INPUT | ENABLE_MOUSE_INPUT | ENABLE_VIRTUAL_TERMINAL_INPUT;
  return (found & ~cooked) | ENABLE_PROCESSED_INPUT | ENABLE_WINDOW_INPUT;
}

CONSOLE_SCREEN_BUFFER_INFO buffer_info(HANDLE buffer) {
  CONSOLE_SCREEN_BUFFER_INFO info{};
  if (!GetConsoleScreenBufferInfo(buffer, &info)) {
    // When the buffer cannot be asked, a window of exactly the suite's screen size at the top left
    // stands in. Both corners of the rectangle are inclusive, hence the minus one.
    info.srWindow = {0, 0, screen_columns - 1, screen_rows - 1};
    info.wAttributes = FOREGROUND_RED | FOREGROUND_GREEN | FOREGROUND_BLUE;
  }
  return info;
}

std::vector<saved_row> window_rows(HANDLE buffer, const SMALL_RECT& window) {
  std::vector<saved_row> rows;
  const SHORT width = static_cast<SHORT>(window.Right - window.Left + 1);
  for (SHORT row = window.Top; row <= window.Bottom; ++row) {
    saved_row saved{row, std::vector<CHAR_INFO>(static_cast<std::size_t>(width))};
    SMALL_RECT area{window.Left, row, window.Right, row};
    // A row that cannot be read is left out, so the give-back does not write blank cells over it.
    if (ReadConsoleOutputW(buffer, saved.cells.data(), {width, 1}, {0, 0}, &area)) {
      rows.push_back(std::move(saved));
    }
  }
  return rows;
}

// Wine shows the buffer made active again only once something is written to it.
void write_rows_back(HANDLE buffer, SHORT left, const std::vector<saved_row>& rows) {
  for (const saved_row& saved : rows) {
    const SHORT width = static_cast<SHORT>(saved.cells.size());
    SMALL_RECT area{left, saved.row, static_cast<SHORT>(left + width - 1), saved.row};
    WriteConsoleOutputW(buffer, saved.cells.data(), {width, 1}, {0, 0}, &area);
  }
}

// Blanks the window's rows only: when the suite paints on the user's buffer, the lines scrolled
// out of view stay.
void clear_window(HANDLE buffer, const CONSOLE_SCREEN_BUFFER_INFO& info) {
  const SMALL_RECT& window = info.srWindow;
  const DWORD width = static_cast<DWORD>(window.Right - window.Left + 1);
  for (SHORT row = window.Top; row <= window.Bottom; ++row) {
    DWORD done = 0;
    FillConsoleOutputCharacterW(buffer, L' ', width, {window.Left, row}, &done);
    FillConsoleOutputAttribute(buffer, info.wAttributes, width, {window.Left, row}, &done);
  }
}

// Writes `characters` from a cell of the window, counted from 1.
void write_characters(HANDLE buffer, const CONSOLE_SCREEN_BUFFER_INFO& info, int row, int column,
                      const std::wstring& characters) {
  std::vector<CHAR_INFO> cells(characters.size());
  for (std::size_t at = 0; at < characters.size(); ++at) {
    cells[at].Char.UnicodeChar = characters[at];
    cells[at].Attributes = info.wAttributes;
  }
  // With the window's left edge at 0, three characters from column 5 fill buffer columns 4 to 6,
  // the right edge being inclusive.
  const auto left = static_cast<SHORT>(info.srWindow.Left + column - 1);
  const auto top = static_cast<SHORT>(info.srWindow.Top + row - 1);
  SMALL_RECT area{left, top, static_cast<SHORT>(left + static_cast<SHORT>(cells.size()) - 1), top};
  WriteConsoleOutputW(buffer, cells.data(), {static_cast<SHORT>(cells.size()), 1}, {0, 0}, &area);
}

}  // namespace

void take() {
  console_state& held = state();
  // After a hand-over the console is still taken. Reading the modes again would keep the raw ones
  // as those to give back.
  if (held.taken) return;
  HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
  HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
  // Both modes are read before anything changes, so a throw leaves the console and the state as
  // they were.
  DWORD input_mode = 0;
  DWORD output_mode = 0;
  if (!GetConsoleMode(input, &input_mode)) {
    throw not_a_terminal("standard input is not a console");
  }
  if (!GetConsoleMode(output, &output_mode)) {
    throw not_a_terminal("standard output is not a console");
  }
  {
    const std::lock_guard<std::mutex> locked(console_lock());
    held = console_state{};
    held.taken = true;
    held.input = input;
    held.user_buffer = output;
    held.input_mode_found = input_mode;
    held.output_mode_found = output_mode;
  }
  // Installed once the state is filled, so that an event finds the modes to give back, and before
  // the keys become raw. Being static, it is installed once in the process, however often the
  // console is taken.
  static const bool handler_installed = SetConsoleCtrlHandler(on_control, TRUE) != 0;
  static_cast<void>(handler_installed);
  SetConsoleMode(input, raw_input_mode(input_mode));
}

void* input() {
  return state().input;
}

window_size window() {
  const SMALL_RECT shown = buffer_info(drawing_buffer()).srWindow;
  return {shown.Bottom - shown.Top + 1, shown.Right - shown.Left + 1};
}

void take_own_buffer() {
  const std::lock_guard<std::mutex> locked(console_lock());
  console_state& held = state();
  if (held.own_buffer != nullptr) return;
  HANDLE own =
      CreateConsoleScreenBuffer(GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                nullptr, CONSOLE_TEXTMODE_BUFFER, nullptr);
  // With no second buffer, own_buffer stays null and the suite paints on the user's.
  if (own == INVALID_HANDLE_VALUE) return;
  const CONSOLE_SCREEN_BUFFER_INFO user = buffer_info(held.user_buffer);
  held.user_left = user.srWindow.Left;
  held.user_rows = window_rows(held.user_buffer, user.srWindow);
  held.user_cursor = user.dwCursorPosition;
  if (!SetConsoleActiveScreenBuffer(own)) {
    CloseHandle(own);
    return;
  }
  // Set only once the buffer is active, so give_back switches back only from a buffer that was
  // shown.
  held.own_buffer = own;
}

drawn draw(const screen& wanted, const std::vector<cell_run>& runs, bool clear) {
  const std::lock_guard<std::mutex> locked(console_lock());
  // Tested under the lock: the control handler may have given the console back while this paint
  // waited for it.
  if (!state().taken) return {};
  HANDLE buffer = drawing_buffer();
  const CONSOLE_SCREEN_BUFFER_INFO info = buffer_info(buffer);
  drawn done;
  if (clear) clear_window(buffer, info);
  for (const cell_run& run : runs) {
    write_characters(buffer, info, run.row, run.first_column, run_characters(wanted, run));
    // Both columns are inclusive: a run from 3 to 7 counts 5 cells.
    done.cells += run.last_column - run.first_column + 1;
    ++done.writes;
  }
  // WriteConsoleOutputW does not move the cursor, so it is placed separately, from the window's
  // corner.
  SetConsoleCursorPosition(buffer,
                           {static_cast<SHORT>(info.srWindow.Left + wanted.cursor_column() - 1),
                            static_cast<SHORT>(info.srWindow.Top + wanted.cursor_row() - 1)});
  return done;
}

drawn draw_lines(const std::vector<std::string>& lines) {
  const std::lock_guard<std::mutex> locked(console_lock());
  if (!state().taken) return {};
  HANDLE buffer = drawing_buffer();
  const CONSOLE_SCREEN_BUFFER_INFO info = buffer_info(buffer);
  clear_window(buffer, info);
  const int width = info.srWindow.Right - info.srWindow.Left + 1;
  drawn done;
  int row = 1;
  for (const std::string& line : lines) {
    std::wstring characters;
    // Each byte fills one cell, so cutting bytes at the width cuts cells. The unsigned cast keeps
    // codes from 128 up from turning negative.
    for (const char code : line.substr(0, static_cast<std::size_t>(std::max(width, 0)))) {
      characters += static_cast<wchar_t>(unicode_of(static_cast<unsigned char>(code)));
    }
    // An empty line keeps its row but is not written, as its area would end to the left of its
    // start.
    if (!characters.empty()) write_characters(buffer, info, row, 1, characters);
    done.cells += static_cast<long>(characters.size());
    ++done.writes;
    ++row;
  }
  SetConsoleCursorPosition(buffer, {info.srWindow.Left, info.srWindow.Top});
  return done;
}

void beep() {
  MessageBeep(MB_OK);
}

void give_back() {
  const std::lock_guard<std::mutex> locked(console_lock());
  console_state& held = state();
  // The terminal's restore and the control handler can both come here; the first does the work and
  // the second finds nothing taken.
  if (!held.taken) return;
  if (held.own_buffer != nullptr) {
    SetConsoleActiveScreenBuffer(held.user_buffer);
    write_rows_back(held.user_buffer, held.user_left, held.user_rows);
    SetConsoleCursorPosition(held.user_buffer, held.user_cursor);
    CloseHandle(held.own_buffer);
  }
  SetConsoleMode(held.input, held.input_mode_found);
  SetConsoleMode(held.user_buffer, held.output_mode_found);
  held.taken = false;
  held.own_buffer = nullptr;
  held.user_rows.clear();
  held.left.reset();
}

// ExitProcess does not return, so the console has to be given back before it.
void end_suite(unsigned status) {
  give_back();
  end_started_command();
  ExitProcess(status);
}

void leave_for_next_program(const hand_over_state& left) {
  state().left = left;
}

std::optional<hand_over_state> take_left_state() {
  std::optional<hand_over_state> left = std::move(state().left);
  // A moved-from optional still holds a value, so without the reset a second call would return an
  // emptied state instead of nothing.
  state().left.reset();
  return left;
}

}  // namespace morvane::windows_console

namespace morvane {

// Copies what was left without using it up, so take_left_state still finds it; a default state
// when nothing was left.
hand_over_state read_hand_over() {
  return windows_console::state().left.value_or(hand_over_state{});
}

}  // namespace morvane
