#include "console.h"

#include <algorithm>

namespace morvane {

namespace {

// The last column an answer is shown in: the frame's right edge follows it.
constexpr int last_answer_column = screen_columns - 2;

}  // namespace

void console::move_cursor(int row, int column) {
  screen_.set_cursor(row, column);
}

void console::show(std::string_view text) {
  for (char character : text) screen_.put(static_cast<unsigned char>(character));
}

void console::show_at(int row, int column, std::string_view text) {
  move_cursor(row, column);
  show(text);
}

void console::show_items(const std::vector<item>& items, bool stay) {
  for (const item& shown : items) {
    if (const auto* tab = std::get_if<tab_to>(&shown)) {
      if (screen_.cursor_column() <= tab->column) {
        show(std::string(static_cast<std::size_t>(tab->column - screen_.cursor_column()), ' '));
      } else {
        move_cursor(screen_.cursor_row() + 1, tab->column);
      }
    } else {
      show(item_text(shown));
    }
  }
  if (!stay) move_cursor(screen_.cursor_row() + 1, 1);
}

void console::clear_screen() {
  screen_.clear();
}

void console::beep() {
  ring();
}

// Shows the part of the line that fits between the entry column and column 78; column 79 holds
// the frame, and cells the entry has not used yet are left alone. A line that fits is shown
// whole, the cursor resting on column 79 after a full window; a longer one scrolls so that the
// cursor stays inside the window.
void console::show_line_window(int row, int column, const std::string& line, int position,
                               int& first_shown, int& width_shown) {
  const int width = std::max(0, last_answer_column + 1 - column);
  if (static_cast<int>(line.size()) <= width) {
    first_shown = 0;
  } else {
    if (position < first_shown) first_shown = position;
    if (width > 0 && position - first_shown > width - 1) first_shown = position - (width - 1);
  }
  const int visible = std::min(width, static_cast<int>(line.size()) - first_shown);
  const int to_draw = std::max(visible, width_shown);
  for (int cell = 0; cell < to_draw; ++cell) {
    const std::size_t index = static_cast<std::size_t>(first_shown + cell);
    screen_.set(row, column + cell,
                index < line.size() ? static_cast<unsigned char>(line[index]) : ' ');
  }
  width_shown = std::max(width_shown, visible);
  move_cursor(row, std::min(column + position - first_shown, screen_columns));
}

std::string console::read_line(std::string_view prompt) {
  show(prompt);
  const int row = screen_.cursor_row();
  const int column = screen_.cursor_column();
  std::string line;
  int position = 0;
  int first_shown = 0;
  int width_shown = 0;
  for (;;) {
    const std::optional<key> pressed = next_key(true);
    if (!pressed) continue;
    const int length = static_cast<int>(line.size());
    switch (pressed->kind) {
      case key_kind::enter:
        move_cursor(row + 1, 1);
        return line;
      case key_kind::character:
        if (length < longest_line) {
          line.insert(line.begin() + position, static_cast<char>(pressed->code));
          ++position;
        }
        break;
      case key_kind::backspace:
        if (position > 0) line.erase(static_cast<std::size_t>(--position), 1);
        break;
      case key_kind::delete_key:
        if (position < length) line.erase(static_cast<std::size_t>(position), 1);
        break;
      case key_kind::left:
        position = std::max(0, position - 1);
        break;
      case key_kind::right:
        position = std::min(length, position + 1);
        break;
      case key_kind::home:
        position = 0;
        break;
      case key_kind::end:
        position = length;
        break;
      default:
        break;
    }
    show_line_window(row, column, line, position, first_shown, width_shown);
  }
}

std::string console::poll_key() {
  const std::optional<key> pressed = next_key(false);
  return pressed ? key_text(*pressed) : std::string();
}

std::string console::wait_key() {
  for (;;) {
    if (const std::optional<key> pressed = next_key(true)) return key_text(*pressed);
  }
}

}  // namespace morvane
