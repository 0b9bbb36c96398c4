// A tiny program on the Windows console for the smoke test in a pseudo-terminal: it writes a
// line on the user's screen, takes a screen of its own, shows each key's text in hexadecimal
// until q, and gives the user's screen back. "hand-over" hands over once in the process first,
// as the suite's image does, and the next terminal shows what it was handed.
#include <cstdio>
#include <string>

#include "program_handed_over.h"
#include "terminal.h"

namespace {

std::string hex_of(const std::string& text) {
  static constexpr char digits[] = "0123456789abcdef";
  std::string hex;
  for (const char character : text) {
    const auto code = static_cast<unsigned char>(character);
    if (!hex.empty()) hex += '-';
    hex += digits[code >> 4];
    hex += digits[code & 15];
  }
  return hex;
}

void show_keys_until_q(morvane::terminal_console& terminal) {
  for (int row = 3;; row = row < 24 ? row + 1 : 3) {
    const std::string typed = terminal.wait_key();
    if (typed == "q") return;
    terminal.show_at(row, 1, "got:" + hex_of(typed) + "      ");
  }
}

}  // namespace

int main(int argc, char** argv) {
  const bool hand_over = argc > 1 && std::string(argv[1]) == "hand-over";
  std::fputs("the user's own line\n", stdout);
  std::fflush(stdout);
  try {
    morvane::terminal_console first(".", {});
    first.take_screen();
    first.show_at(1, 1, "smoke:ready \xc9\xcd\xbb");
    if (hand_over) {
      first.show_at(2, 1, "first:program");
      first.wait_key();
      first.hand_over("MVMENU", nullptr);
    }
    show_keys_until_q(first);
    first.restore();
  } catch (const morvane::program_handed_over& handed) {
    morvane::terminal_console next(".", {});
    next.show_at(2, 1,
                 "next:" + handed.program + (next.was_handed_a_screen() ? ":handed" : ":bare"));
    show_keys_until_q(next);
    next.restore();
  }
  return 0;
}
