// The terminal's modes and the signals that must not leave it raw: the modes the suite found,
// the raw modes it keeps from its start to its end (hand-overs included), and the handlers
// that put the terminal back on an ending signal or a stop, take it again on continuing, and
// note a resize. The handlers can only reach plain data, so this state is the process's own, set
// up once by the terminal.
#pragma once

#include <signal.h>
#include <termios.h>

#include <optional>
#include <string_view>

namespace morvane {

// The modes of the terminal on standard input; nothing when it has none to read.
std::optional<termios> modes_of_terminal();

// Whether the modes are those the suite keeps: a program handed over to finds them so.
bool is_raw(const termios& modes);

// Whether modes carried across a hand-over may stand for the terminal's own, which the end gives
// back: Ctrl-C, Ctrl-\ and Ctrl-Z still signal, and the shell gets a terminal it can use (lines
// edited and echoed, input received, characters of 7 or 8 bits, a speed).
bool fit_to_give_back(const termios& modes);

// Keeps `found` as the modes to give back, installs the handlers, makes the terminal raw and
// lets the signals in that a hand-over held back.
void take_terminal(const termios& found);
// What the end gives back: the modes the suite found, or when they are not fit to give back,
// those modes made cooked.
termios modes_to_give_back();
void give_back_modes();

// `modes` with what a shell needs of a cooked terminal put back: lines edited and echoed,
// signals, carriage returns read as line ends and line ends written as both, input received,
// a character size and a speed, and the usual control characters where they are disabled;
// the rest as it was. They are always fit to give back.
termios cooked_modes(termios modes);

// Whether an ending signal must also leave the alternate screen.
void note_alternate_screen(bool on);

// Whether the terminal was taken again after a stop since last asked: what it showed is lost,
// and changes drawn over it would draw on a blank or the shell's screen.
bool take_lost_screen_note();

// The descriptor that becomes readable when what the terminal shows is unknown: the window was
// resized, or the program continued after a stop; -1 when there is none.
int resize_descriptor();

// Writes all of `bytes`, waiting when another process made the terminal non-blocking; returns
// the number of write calls made.
long write_whole(int descriptor, std::string_view bytes);

// The signals the suite handles (those that end it, stop or continue it, or resize its window),
// blocked while this lives. A hand-over blocks them across the exec and the next program lets
// them in once its handlers are in place, so that one arriving meanwhile still puts the terminal
// back, or has the next program repaint.
class ending_signals_blocked {
 public:
  ending_signals_blocked();
  ~ending_signals_blocked();
  ending_signals_blocked(const ending_signals_blocked&) = delete;
  ending_signals_blocked& operator=(const ending_signals_blocked&) = delete;

 private:
  sigset_t before_;
};

}  // namespace morvane
